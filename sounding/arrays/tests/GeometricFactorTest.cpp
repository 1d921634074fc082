// The general geometric factor over positions, remote electrodes and
// degenerate layouts, and the buried-pin Wenner factor of IEEE Std 81.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GeometricFactor.h"
#include "MathConstants.h"

namespace {

constexpr double kRemote = std::numeric_limits<double>::infinity();

TEST(GeometricFactor, WorkedLayouts) {
  EXPECT_EQ(GeometricFactor({0, 30, 10, 20}), 62.83185307179586);  // Wenner alpha, a = 10 m
  EXPECT_EQ(GeometricFactor({0, kRemote, 10, kRemote}), 62.83185307179586);  // pole-pole, a = 10 m
  EXPECT_EQ(GeometricFactor({-10, 10, -1, 1}), 155.50883635269477);  // Schlumberger 10 m / 1 m
  EXPECT_DOUBLE_EQ(GeometricFactor({0, 30, 10, 20}), 20 * kPi);
  EXPECT_DOUBLE_EQ(GeometricFactor({-10, 10, -1, 1}), 49.5 * kPi);
  // An asymmetric layout, term by term: AM 3, BM 7, AN 5, BN 5.
  EXPECT_DOUBLE_EQ(GeometricFactor({1, 11, 4, 6}),
                   2 * kPi / (1.0 / 3 - 1.0 / 7 - 1.0 / 5 + 1.0 / 5));
  // The order of the electrodes along the line does not matter, only distances.
  EXPECT_EQ(GeometricFactor({0, 30, 10, 20}), GeometricFactor({30, 0, 20, 10}));
}

TEST(GeometricFactor, RemoteElectrodesDropTheirTerms) {
  EXPECT_DOUBLE_EQ(GeometricFactor({0, kRemote, 10, kRemote}), 20 * kPi);           // 1/AM
  EXPECT_DOUBLE_EQ(GeometricFactor({0, kRemote, 10, 20}), 2 * kPi / (0.1 - 0.05));  // 1/AM - 1/AN
  EXPECT_DOUBLE_EQ(GeometricFactor({0, 30, 10, kRemote}), 2 * kPi / (0.1 - 0.05));  // 1/AM - 1/BM
}

TEST(GeometricFactor, DegenerateLayoutsGiveNoFinitePositiveFactor) {
  const Electrodes degenerate[] = {
      {0, 30, 10, 10},      // M and N at one place: no signal
      {5, 5, 10, 20},       // A and B at one place: no current in the ground
      {0, 30, 0, 20},       // A at M
      {0, kRemote, -5, 5},  // M and N on one equipotential of A
  };
  for (const Electrodes& e : degenerate) {
    const double k = GeometricFactor(e);
    EXPECT_FALSE(k > 0 && std::isfinite(k))
        << e.xA << " " << e.xB << " " << e.xM << " " << e.xN << ": " << k;
  }
  EXPECT_LT(GeometricFactor({0, 30, 20, 10}), 0);  // M and N swapped
}

TEST(GeometricFactor, MOnNIsNoSignalButTheIdealLimitIsNoResistance) {
  EXPECT_EQ(GeometricFactor({-10, 10, 0, 0}), kRemote);
  EXPECT_TRUE(std::isnan(GeometricFactor({-10, 10, 0, 0, true})));
}

TEST(GeometricFactor, BuriedWennerPins) {
  for (double a : {0.3048, 1.0, 10.0, 300.0})
    EXPECT_EQ(BuriedWennerGeometricFactor(a, 0), 2 * kPi * a);
  // By hand: b/a = 1/20, 2/sqrt(1.01) - 1/sqrt(1.0025) = 0.99257..., so
  // 40 pi / 1.99257... = 63.1057 for a = 10 m, b = 0.5 m.
  EXPECT_NEAR(BuriedWennerGeometricFactor(10, 0.5), 63.10566725122689, 1e-12);
  EXPECT_NEAR(BuriedWennerGeometricFactor(10, 0.5),
              4 * kPi * 10 / (1 + 2 / std::sqrt(1.01) - 1 / std::sqrt(1.0025)), 1e-12);
  // Deep pins see a full space: 4 pi a.
  EXPECT_NEAR(BuriedWennerGeometricFactor(1, 1e6), 4 * kPi, 1e-9);
  EXPECT_EQ(BuriedWennerGeometricFactor(1e-300, 1e300), 4 * kPi * 1e-300);
}

}  // namespace
