#include "LayerInterfaces.h"

std::vector<Metres> InterfaceDepths(const LayeredEarth& soil) {
  std::vector<Metres> depths;
  Metres depth = 0;
  for (Metres thickness : soil.thickness) depths.push_back(depth += thickness);
  return depths;
}

int LayerAt(const LayeredEarth& soil, Metres depth) {
  int layer = 0;
  Metres bottom = 0;
  for (Metres thickness : soil.thickness) {
    bottom += thickness;
    if (depth <= bottom) return layer;
    ++layer;
  }
  return layer;
}
