// The published filter against Hankel transforms known in closed form: a
// mistyped coefficient would show far above these bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "HankelFilterSum.h"

namespace {

TEST(HankelFilter, Key201TransformsKernelsVanishingAtBothEnds) {
  const HankelFilter& filter = kHankelFilterKey2012Points201;
  for (double r : {0.01, 0.1, 1.0, 3.7, 10.0, 100.0, 1000.0}) {
    // lambda e^(-lambda) under J0 and lambda^2 e^(-lambda) under J1.
    const double j0 =
        HankelFilterSum(filter, filter.j0, r, [](double l) { return l * std::exp(-l); });
    const double j1 =
        HankelFilterSum(filter, filter.j1, r, [](double l) { return l * l * std::exp(-l); });
    EXPECT_NEAR(j0 * std::pow(1 + r * r, 1.5), 1, 5e-12) << r;
    EXPECT_NEAR(j1 * std::pow(1 + r * r, 2.5) / (3 * r), 1, 1e-9) << r;
  }
}

TEST(HankelFilter, Key201LosesWhatLiesBelowItsFirstAbscissa) {
  const HankelFilter& filter = kHankelFilterKey2012Points201;
  double sum = 0;
  for (int i = 0; i < filter.size; ++i) sum += filter.j0[i];
  EXPECT_NEAR(sum, 1 - 7.7e-7, 0.05e-7);
}

TEST(HankelFilter, Key201CarriesItsNameAndReference) {
  const HankelFilter& filter = kHankelFilterKey2012Points201;
  EXPECT_STREQ(filter.name, "key_201_2012");
  EXPECT_STREQ(filter.reference,
               "K. Key, Is the fast Hankel transform faster than quadrature?, "
               "Geophysics 77(3), F21-F30, 2012");
}

TEST(HankelFilter, Key201AbscissaeAreOneGeometricSeries) {
  const HankelFilter& filter = kHankelFilterKey2012Points201;
  EXPECT_EQ(filter.base[100], 1);
  for (int i = 0; i < filter.size; ++i) {
    EXPECT_NEAR(filter.base[i] / std::exp((i - 100) * filter.logSpacing), 1, 4e-15) << i;
  }
}

}  // namespace
