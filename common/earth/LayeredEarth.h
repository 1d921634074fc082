// A horizontally layered earth: resistivities from the top down, the last one
// a half-space, and the thicknesses of all layers above it.
#pragma once
#include <vector>

#include "Units.h"

//   {{100}, {}}          a homogeneous earth of 100 ohm-m
//   {{100, 10}, {2.5}}   100 ohm-m for the top 2.5 m over 10 ohm-m
struct LayeredEarth {
  std::vector<OhmMetres> resistivity;  // n >= 1 values, each > 0
  std::vector<Metres> thickness;       // n - 1 values, each > 0
};

// The depth of the half-space's top: the thicknesses added from the top down.
//   {{100, 10}, {2.5}} -> 2.5;  {{100}, {}} -> 0
inline Metres DepthOfHalfSpace(const LayeredEarth& earth) {
  Metres depth = 0;
  for (Metres h : earth.thickness) depth += h;
  return depth;
}
