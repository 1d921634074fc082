// The method of moments against the closed forms for a rod and a wire.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LeakageCurrents.h"
#include "MathConstants.h"

namespace {

// Far more than these small systems take.
constexpr int kEnoughIterations = 200;

Ohms Resistance(const std::vector<GroundConductor>& conductors, const LayeredEarth& soil) {
  const std::vector<Segment> segments = CutIntoSegments(conductors, soil);
  return SolveLeakageCurrents(SegmentCoupling(soil, segments, 100), 1, kEnoughIterations)
      .resistance;
}

TEST(LeakageCurrents, DrivenRodAgreesWithDwight) {
  // R = rho / (2 pi L) (ln(4L / a) - 1), a rod from the surface (IEEE Std 80 eq. 55 form).
  for (Metres length : {3.0, 7.5, 15.0}) {
    const Metres radius = 0.0159 / 2;
    const Ohms expected = 100 / (2 * kPi * length) * (std::log(4 * length / radius) - 1);
    const Ohms r = Resistance({{{0, 0, 0}, {0, 0, length}, 2 * radius}}, LayeredEarth{{100}, {}});
    EXPECT_NEAR(r, expected, 0.01 * expected) << length;
  }
}

TEST(LeakageCurrents, BuriedWireAgreesWithSunde) {
  // R = rho / (pi L) (ln(2L / sqrt(2 a h)) - 1) (Sunde 1949).
  for (Metres length : {10.0, 30.0}) {
    const Metres radius = 0.0105 / 2, depth = 0.5;
    const Ohms expected =
        100 / (kPi * length) * (std::log(2 * length / std::sqrt(2 * radius * depth)) - 1);
    const Ohms r =
        Resistance({{{0, 0, depth}, {length, 0, depth}, 2 * radius}}, LayeredEarth{{100}, {}});
    EXPECT_NEAR(r, expected, 0.01 * expected) << length;
  }
}

// The iterations are counted, and a limit reached before the residual is
// said, never passed off as a solution.
TEST(LeakageCurrents, TheIterationLimitIsReported) {
  const LayeredEarth soil{{100}, {}};
  const std::vector<GroundConductor> square = {{{0, 0, 0.5}, {10, 0, 0.5}, 0.01},
                                               {{10, 0, 0.5}, {10, 10, 0.5}, 0.01},
                                               {{10, 10, 0.5}, {0, 10, 0.5}, 0.01},
                                               {{0, 10, 0.5}, {0, 0, 0.5}, 0.01}};
  const Eigen::MatrixXd matrix =
      CouplingMatrix(SegmentCoupling(soil, CutIntoSegments(square, soil), 100));
  const LeakageCurrents solved = SolveLeakageCurrents(matrix, 1, kEnoughIterations);
  EXPECT_TRUE(solved.converged);
  EXPECT_GT(solved.iterations, 1);
  EXPECT_LT(solved.iterations, kEnoughIterations);
  for (int limit : {1, solved.iterations - 1}) {
    const LeakageCurrents cut = SolveLeakageCurrents(matrix, 1, limit);
    EXPECT_FALSE(cut.converged) << limit;
    EXPECT_EQ(cut.iterations, limit);
  }
  const LeakageCurrents exact = SolveLeakageCurrents(matrix, 1, solved.iterations);
  EXPECT_TRUE(exact.converged);
  EXPECT_EQ(exact.resistance, solved.resistance);
}

}  // namespace
