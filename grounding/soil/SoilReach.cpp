#include "SoilReach.h"

#include "ShortestNumber.h"

std::string SoilBeyondReach(const LayeredEarth& soil) {
  const OhmMetres halfSpace = soil.resistivity.back();
  for (size_t i = 0; i + 1 < soil.resistivity.size(); ++i) {
    const double contrast = halfSpace / soil.resistivity[i];
    if (contrast > kMostHalfSpaceContrast)
      return "the half-space, " + ForPeople(halfSpace) + " ohm-m, is " + ForPeople(contrast) +
             " times as resistive as layer " + std::to_string(i + 1) +
             " above it; the analysis computes up to " + ForPeople(kMostHalfSpaceContrast) +
             " times";
  }
  return "";
}
