#include "FarField.h"

#include <cmath>

void SplitByDistance(const SegmentCoupling& coupling, const std::vector<int>& from,
                     SurfacePoint low, SurfacePoint high, Metres margin, std::vector<int>& near,
                     std::vector<int>& far) {
  const double cx = (low.x + high.x) / 2, cy = (low.y + high.y) / 2;
  const Metres reach =
      std::sqrt((high.x - cx) * (high.x - cx) + (high.y - cy) * (high.y - cy)) + margin;
  for (int j : from) {
    const Vector3 m = coupling.Middle(j);
    const Metres d = std::sqrt((m.x - cx) * (m.x - cx) + (m.y - cy) * (m.y - cy));
    (d < reach + coupling.LengthOf(j) / 2 ? near : far).push_back(j);
  }
}

LocalPotential::LocalPotential(const SurfacePotential& potential, SurfacePoint low,
                               SurfacePoint high)
    : potential_(potential), low_(low), high_(high) {
  std::vector<int> all(potential.Coupling().SegmentCount()), far;
  for (int j = 0; j < static_cast<int>(all.size()); ++j) all[j] = j;
  SplitByDistance(potential.Coupling(), all, low, high, kNearMargin, near_, far);
  far_ = Interpolant(low, high, kTileNodes, [&](SurfacePoint p) { return potential.At(p, far); });
}
