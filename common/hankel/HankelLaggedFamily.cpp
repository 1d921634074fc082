// The shared grid of a lagged family and the filter's sum at each distance.
#include "HankelLaggedFamily.h"

#include "PortableMath.h"

HankelLaggedFamily::HankelLaggedFamily(const HankelFilter& filter, double logFirstDistance,
                                       int count)
    : filter_(filter), logFirstDistance_(logFirstDistance), count_(count) {
  const double logBase = PortableLog(filter.base[0]) - logFirstDistance;
  for (int q = 0; q < filter.size + count - 1; ++q)
    wavenumbers_.push_back(PortableExp(logBase + (q - count + 1) * filter.logSpacing));
}

std::vector<double> HankelLaggedFamily::TransformJ0(const std::vector<double>& kernel) const {
  std::vector<double> transforms(count_);
  for (int m = 0; m < count_; ++m) {
    // Abscissa i of distance r_m is wavenumber i - m + count - 1.
    const double* at = kernel.data() + count_ - 1 - m;
    double sum = 0;
    for (int i = 0; i < filter_.size; ++i) sum += filter_.j0[i] * at[i];
    transforms[m] = sum / PortableExp(logFirstDistance_ + m * filter_.logSpacing);
  }
  return transforms;
}
