#include "Polygon.h"

#include "ClosestApproach.h"

namespace {

constexpr double kOnEdge = 1e-9;

bool OnEdge(SurfacePoint a, SurfacePoint b, SurfacePoint p) {
  const Vector3 at{p.x, p.y, 0};
  return ClosestApproachOf({a.x, a.y, 0}, {b.x, b.y, 0}, at, at).distance <= kOnEdge;
}

}  // namespace

// The even-odd rule: a ray towards +x crosses the edges an odd number of times.
bool InsidePolygon(const std::vector<SurfacePoint>& polygon, SurfacePoint p) {
  bool inside = false;
  const size_t n = polygon.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const SurfacePoint a = polygon[i], b = polygon[j];
    if (OnEdge(a, b, p)) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}
