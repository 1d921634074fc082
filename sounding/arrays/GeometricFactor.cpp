// The general geometric factor over electrode positions, and the buried-pin
// Wenner factor of IEEE Std 81.
#include "GeometricFactor.h"

#include <cmath>
#include <limits>

#include "MathConstants.h"

namespace {

// 1/CM - 1/CN for a current electrode C, a remote electrode dropping its
// term. With all three on the line it is (CN - CM) / CM / CN, and CN - CM is
// +-MN when C lies outside MN: taken straight from the positions, it keeps
// the digits that the difference of two long distances (or of their
// inverses) would lose. For a Schlumberger array with AB/2 = 1000 MN/2 the
// difference of inverses would lose eleven bits.
double PotentialTerms(Metres xC, Metres xM, Metres xN) {
  if (std::isinf(xC)) return 0;
  const Metres cm = std::abs(xM - xC);
  const Metres cn = std::abs(xN - xC);
  if (std::isinf(xN)) return std::isinf(xM) ? 0 : 1 / cm;
  if (std::isinf(xM)) return -1 / cn;
  Metres cnMinusCm = cn - cm;
  if (xC <= xM && xC <= xN) cnMinusCm = xN - xM;
  if (xC >= xM && xC >= xN) cnMinusCm = xM - xN;
  return cnMinusCm / cm / cn;
}

}  // namespace

Metres GeometricFactor(const Electrodes& e) {
  if (e.idealLimit) return std::numeric_limits<double>::quiet_NaN();
  return 2 * kPi / (PotentialTerms(e.xA, e.xM, e.xN) - PotentialTerms(e.xB, e.xM, e.xN));
}

Metres BuriedWennerGeometricFactor(Metres a, Metres b) {
  // In terms of b/a, so that no square overflows.
  const double depthRatio = b / a;
  const double denominator = 1 + 2 / std::sqrt(1 + 4 * depthRatio * depthRatio) -
                             1 / std::sqrt(1 + depthRatio * depthRatio);
  return 4 * kPi * a / denominator;
}
