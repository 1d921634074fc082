// Closest approach of two pieces, or of a piece and a point, and the rule for
// when conductors join.
#include <gtest/gtest.h>

#include <cmath>

#include "ClosestApproach.h"

namespace {

struct ApproachCase {
  Vector3 a0, a1, b0, b1;
  double alongA, alongB;
  Metres distance;
};

TEST(ClosestApproach, HeaderExamplesAndClampedEnds) {
  const ApproachCase cases[] = {
      {{0, 0, 1}, {10, 0, 1}, {5, -5, 1}, {5, 5, 1}, 0.5, 0.5, 0},
      {{0, 0, 1}, {10, 0, 1}, {12, 0, 1}, {20, 0, 1}, 1, 0, 2},
      {{0, 0, 1}, {10, 0, 1}, {4, 3, 1}, {4, 3, 1}, 0.4, 0, 3},
      // Parallel axes 3 m apart, and a rod whose top is 0.5 m under a wire.
      {{0, 0, 1}, {10, 0, 1}, {2, 3, 1}, {4, 3, 1}, 0.2, 0, 3},
      {{0, 0, 1}, {10, 0, 1}, {4, 0, 1.5}, {4, 0, 4}, 0.4, 0, 0.5},
      // Skew lines whose closest points lie beyond both pieces' ends.
      {{0, 0, 1}, {1, 0, 1}, {3, 1, 2}, {3, 3, 2}, 1, 0, std::sqrt(4 + 1 + 1)},
      // A point beyond the piece's start; a point and a piece; two points.
      {{0, 0, 1}, {10, 0, 1}, {-3, 4, 1}, {-3, 4, 1}, 0, 0, 5},
      {{4, 3, 1}, {4, 3, 1}, {0, 0, 1}, {10, 0, 1}, 0, 0.4, 3},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 1}, {1, 2, 1}, 0, 0, 2},
  };
  for (const ApproachCase& c : cases) {
    const ClosestApproach m = ClosestApproachOf(c.a0, c.a1, c.b0, c.b1);
    EXPECT_DOUBLE_EQ(m.alongA, c.alongA);
    EXPECT_DOUBLE_EQ(m.alongB, c.alongB);
    EXPECT_DOUBLE_EQ(m.distance, c.distance);
  }
}

TEST(ClosestApproach, SkewPiecesMeetBetweenTheirEnds) {
  // One wire 1 m deep along x, one 1.003 m deep along y: the axes pass 3 mm apart.
  const ClosestApproach m = ClosestApproachOf({0, 0, 1}, {8, 0, 1}, {2, -3, 1.003}, {2, 1, 1.003});
  EXPECT_DOUBLE_EQ(m.alongA, 0.25);
  EXPECT_DOUBLE_EQ(m.alongB, 0.75);
  EXPECT_NEAR(m.distance, 0.003, 1e-15);
}

TEST(ClosestApproach, ConductorsJoinWhereTheirSurfacesTouch) {
  EXPECT_TRUE(Joined(0.75, 0.25, 0.5));
  EXPECT_TRUE(Joined(0, 0.005, 0.005));
  EXPECT_FALSE(Joined(0.7500001, 0.25, 0.5));
}

}  // namespace
