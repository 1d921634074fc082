// Means of 1 / distance over segments: the header's examples, the closed form
// for parallel segments and the graded quadrature against brute force.
#include <gtest/gtest.h>

#include <cmath>

#include "InverseDistance.h"

namespace {

// The mean of 1 / distance by the midpoint rule on n x n points.
double BruteForceMean(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      sum += 1 / Length(PointBetween(p1, p2, (i + 0.5) / n) - PointBetween(q1, q2, (j + 0.5) / n));
  return sum / (static_cast<double>(n) * n);
}

TEST(InverseDistance, HeaderExamples) {
  EXPECT_EQ(Asinh(0), 0);
  EXPECT_NEAR(Asinh(0.75), std::log(2.0), 1e-15);
  EXPECT_NEAR(Asinh(-0.75), -std::log(2.0), 1e-15);
  EXPECT_NEAR(MeanInverseDistance({0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, 0), 0.881373587019543, 1e-15);
  const double self = 2 * (std::asinh(200.0) - std::sqrt(1 + 0.005 * 0.005) + 0.005);
  EXPECT_NEAR(MeanInverseDistanceBetween({0, 0, 1}, {1, 0, 1}, {0, 0, 1}, {1, 0, 1}, 0.005), self,
              1e-13);
}

TEST(InverseDistance, ParallelAndSkewSegmentsAgreeWithBruteForce) {
  struct Case {
    Vector3 p1, p2, q1, q2;
  };
  const Case cases[] = {
      {{0, 0, 0.5}, {2, 0, 0.5}, {1, 3, 0.5}, {4, 3, 0.5}},      // parallel, offset
      {{0, 0, 0.5}, {2, 0, 0.5}, {5, 1, -0.5}, {3, 1, -0.5}},    // antiparallel image
      {{0, 0, 0.5}, {0, 0, 2.5}, {0.5, 0.5, 3}, {0.5, 0.5, 5}},  // rods
      {{0, 0, 0.5}, {2, 0, 0.5}, {3, 1, 0.5}, {3, 4, 0.5}},      // perpendicular, apart
      {{0, 0, 0.5}, {2, 0, 0.5}, {1, 1, 0.5}, {2, 3, 2}},        // skew
  };
  for (const Case& c : cases) {
    const double expected = BruteForceMean(c.p1, c.p2, c.q1, c.q2, 400);
    EXPECT_NEAR(MeanInverseDistanceBetween(c.p1, c.p2, c.q1, c.q2, 0), expected, 2e-5 * expected);
  }
}

TEST(InverseDistance, GaussPointsFromAPointTwoLengthsAway) {
  EXPECT_NEAR(MeanInverseDistanceByGauss({2, 0, 1}, {-0.5, 0, 1}, {0.5, 0, 1}), 0.51082251, 1e-8);
  // Against the exact mean, two lengths from the middle in several directions.
  const Vector3 a{-0.5, 0, 1}, b{0.5, 0, 1};
  for (const Vector3 p : {Vector3{2, 0, 1}, Vector3{0, 2, 1}, Vector3{0, 0, 3},
                          Vector3{1.2, 1.6, 1}, Vector3{-1.2, 0, -0.6}}) {
    const double exact = MeanInverseDistance(p, a, b, 0);
    EXPECT_NEAR(MeanInverseDistanceByGauss(p, a, b), exact, 1e-5 * exact);
  }
}

TEST(InverseDistance, GaussPointsThreeLengthsApart) {
  EXPECT_NEAR(MeanInverseDistanceByGauss({0, 0, 1}, {1, 0, 1}, {0, 3, 1}, {1, 3, 1}), 0.33034506,
              1e-8);
  EXPECT_NEAR(MeanInverseDistanceBetween({0, 0, 1}, {1, 0, 1}, {0, 3, 1}, {1, 3, 1}, 0), 0.33034498,
              1e-8);
  // Against the exact means, at three lengths and beyond, parallel or not.
  const Vector3 p1{0, 0, 0.5}, p2{2, 0, 0.5};
  for (const auto& [q1, q2] : {std::pair<Vector3, Vector3>{{1, 6, 0.5}, {3, 6, 0.5}},
                               {{7, 1, 0.5}, {7, 3, 0.5}},
                               {{5, 5, 0.5}, {6, 6, 2}},
                               {{1, 0, 6.5}, {1, 0, 8.5}}}) {
    const double exact = MeanInverseDistanceBetween(p1, p2, q1, q2, 0);
    EXPECT_NEAR(MeanInverseDistanceByGauss(p1, p2, q1, q2), exact, 1e-5 * exact);
  }
}

TEST(InverseDistance, TouchingPerpendicularSegmentsNeedTheGrading) {
  // Two unit segments meeting at a right angle: the double integral of
  // 1 / sqrt(s^2 + t^2) over the unit square is 2 asinh(1).
  const double mean = MeanInverseDistanceBetween({0, 0, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, 0);
  EXPECT_NEAR(mean, 2 * std::asinh(1.0), 2e-3);
}

}  // namespace
