#include "NearbyPairs.h"

#include <algorithm>

std::vector<ConductorBox> BoxesInSweepOrder(const std::vector<GroundConductor>& conductors,
                                            double radii) {
  std::vector<ConductorBox> boxes;
  boxes.reserve(conductors.size());
  for (const GroundConductor& c : conductors) {
    const Metres reach = radii * c.diameter / 2;
    boxes.push_back({static_cast<int>(boxes.size()), std::min(c.from.x, c.to.x) - reach,
                     std::min(c.from.y, c.to.y) - reach, std::max(c.from.x, c.to.x) + reach,
                     std::max(c.from.y, c.to.y) + reach});
  }
  std::sort(boxes.begin(), boxes.end(), [](const ConductorBox& a, const ConductorBox& b) {
    return a.west < b.west || (a.west == b.west && a.index < b.index);
  });
  return boxes;
}
