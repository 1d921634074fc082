#include "ClosestApproach.h"

#include <algorithm>

namespace {

// Pieces this close to parallel (the squared sine of the angle between them)
// are taken as parallel: their closest points are found from a's start.
constexpr double kParallel = 1e-12;

double Clamp01(double t) { return std::min(1.0, std::max(0.0, t)); }

}  // namespace

ClosestApproach ClosestApproachOf(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
  const Vector3 d1 = a1 - a0, d2 = b1 - b0, r = a0 - b0;
  const double aa = Dot(d1, d1), ee = Dot(d2, d2), c = Dot(d1, r);
  double s = 0, t = 0;
  if (aa == 0) {
    if (ee > 0) t = Clamp01(Dot(d2, r) / ee);
  } else if (ee == 0) {
    s = Clamp01(-c / aa);
  } else {
    const double f = Dot(d2, r), bb = Dot(d1, d2);
    const double denominator = aa * ee - bb * bb;
    s = denominator > kParallel * aa * ee ? Clamp01((bb * f - c * ee) / denominator) : 0;
    t = (bb * s + f) / ee;
    if (t < 0 || t > 1) {
      t = Clamp01(t);
      s = Clamp01((t * bb - c) / aa);
    }
  }
  return {s, t, Length(r + s * d1 - t * d2)};
}
