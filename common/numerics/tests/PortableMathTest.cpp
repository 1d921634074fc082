// The portable elementary functions against the C library (within a few
// units in the last place) and at the edges of their ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "PortableMath.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Distance in units in the last place between two finite doubles of one sign.
int64_t UlpDistance(double a, double b) {
  int64_t ia, ib;
  std::memcpy(&ia, &a, 8);
  std::memcpy(&ib, &b, 8);
  return ia > ib ? ia - ib : ib - ia;
}

// Deterministic arguments spread over many binades.
template <typename Check>
void ForSpreadArguments(double low, double high, Check check) {
  uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double unit = static_cast<double>(state >> 11) * 0x1p-53;
    check(low + (high - low) * unit);
    check(std::ldexp(unit, -static_cast<int>(state % 60)) * (high > 1 ? 1 : high));
  }
}

TEST(PortableMath, AgreesWithTheCLibraryWithinAFewUnitsInTheLastPlace) {
  int64_t worstExp = 0, worstExpm1 = 0, worstTanh = 0, worstLog = 0;
  ForSpreadArguments(-745, 709.7, [&](double x) {
    worstExp = std::max(worstExp, UlpDistance(PortableExp(x), std::exp(x)));
    if (x > -40)
      worstExpm1 = std::max(worstExpm1, UlpDistance(PortableExpMinusOne(x), std::expm1(x)));
    if (x > -40)
      worstExpm1 =
          std::max(worstExpm1, UlpDistance(PortableExpMinusOne(-x * 1e-3), std::expm1(-x * 1e-3)));
    // Against the extended tanh rounded once: the C libraries' double tanh
    // is itself up to two units from it, glibc's and 64-bit Windows's at
    // different arguments, so against either one ours could not be held to
    // the three units it keeps from the true value.
    const long double extendedTanh = std::tanh(static_cast<long double>(x / 30));
    worstTanh =
        std::max(worstTanh, UlpDistance(PortableTanh(x / 30), static_cast<double>(extendedTanh)));
  });
  ForSpreadArguments(1e-300, 1e300, [&](double x) {
    worstLog = std::max(worstLog, UlpDistance(PortableLog(x), std::log(x)));
    worstLog =
        std::max(worstLog, UlpDistance(PortableLog(1 + x * 1e-300), std::log(1 + x * 1e-300)));
  });
  EXPECT_LE(worstExp, 1);
  EXPECT_LE(worstExpm1, 2);
  EXPECT_LE(worstTanh, 3);
  EXPECT_LE(worstLog, 2);
}

TEST(PortableMath, ExpMinusOneOfScaledValuesIsThatOfEachInTurn) {
  // In and out of [-40, 0] once scaled, in pairs and one left over.
  const double x[] = {0.5, 1e-10, 3, -200, 1e-300, 400, 10};
  constexpr int kCount = 7;
  double result[2 * kCount];
  for (double& r : result) r = 7;
  PortableExpMinusOneOfScaled(-2, x, kCount, result, 2);
  EXPECT_EQ(result[0], -0.6321205588285577);
  EXPECT_EQ(result[2], -1.9999999998e-10);
  for (int k = 0; k < kCount; ++k) {
    EXPECT_EQ(result[2 * k], PortableExpMinusOne(-2 * x[k])) << k;
    EXPECT_EQ(result[2 * k + 1], 7) << k;  // between the strides, untouched
  }
}

TEST(PortableMath, EdgesOfTheRanges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PortableExp(0), 1);
  EXPECT_EQ(PortableExp(710), kInfinity);
  EXPECT_EQ(PortableExp(-746), 0);
  EXPECT_EQ(PortableExp(-kInfinity), 0);
  EXPECT_GT(PortableExp(-745), 0);                   // the smallest denormal
  EXPECT_EQ(PortableExp(709.78), std::exp(709.78));  // just below the largest double
  EXPECT_TRUE(std::isnan(PortableExp(nan)));
  EXPECT_EQ(PortableExpMinusOne(0), 0);
  EXPECT_EQ(PortableExpMinusOne(1e-300), 1e-300);
  EXPECT_EQ(PortableExpMinusOne(-1000), -1);
  EXPECT_EQ(PortableTanh(0), 0);
  EXPECT_EQ(PortableTanh(1e-300), 1e-300);
  EXPECT_EQ(PortableTanh(25), 1);
  EXPECT_EQ(PortableTanh(-kInfinity), -1);
  EXPECT_EQ(PortableLog(1), 0);
  EXPECT_EQ(PortableLog(0), -kInfinity);
  EXPECT_TRUE(std::isnan(PortableLog(-1)));
  EXPECT_EQ(PortableLog(kInfinity), kInfinity);
  EXPECT_LE(UlpDistance(PortableLog(4.9406564584124654e-324), std::log(4.9406564584124654e-324)),
            1);
  EXPECT_EQ(PortableLog10(1000), 3);
  EXPECT_EQ(PortableLog10(1e-5), -5);
}

}  // namespace
