// Surface potentials: the sampled rectangle, and far from the conductors the
// potential of a point current, rho I / (2 pi r) with rho the deepest layer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AnnexHGrids.h"
#include "LeakageCurrents.h"
#include "MathConstants.h"
#include "SurfacePotential.h"
#include "SurfaceSampling.h"

namespace {

// Far more than these systems take.
constexpr int kEnoughIterations = 200;

TEST(SampleSurface, SpacingNoWiderThanAskedAndEdgesIncluded) {
  const std::vector<Segment> rod = {{{0, 0, 0}, {0, 0, 3}, 0.016}};
  const LayeredEarth soil{{100}, {}};
  const SegmentCoupling coupling(soil, rod, 10);
  const std::vector<Amperes> currents = {1};
  const SurfaceSamples samples =
      SampleSurface(SurfacePotential(coupling, currents), {0, -1, 1.2, 1}, 0.5);
  EXPECT_EQ(samples.columns, 4);
  EXPECT_EQ(samples.rows, 5);
  EXPECT_DOUBLE_EQ(samples.spacingX, 0.4);
  EXPECT_DOUBLE_EQ(samples.spacingY, 0.5);
  EXPECT_DOUBLE_EQ(samples.PointAt(3, 4).x, 1.2);
  EXPECT_EQ(samples.At(0, 2), SurfacePotential(coupling, currents).At({0, 0}));
  EXPECT_EQ(SampleCount({0, -1, 1.2, 1}, 0.5), samples.columns * samples.rows);
  EXPECT_EQ(SampleCount({0, 0, 1.2, 1}, 0.5), 12);
  // An extent whose count passes any int.
  EXPECT_EQ(SampleCount({0, 0, 1e6, 1e6}, 0.5), 2000001.0 * 2000001.0);
}

TEST(SurfacePotential, FarAwayIsThePointCurrentInTheDeepestLayer) {
  // A 10 m square of wire carrying 100 A, seen from 600 m.
  std::vector<GroundConductor> square;
  const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  for (int i = 0; i < 4; ++i)
    square.push_back(
        {{corners[i][0], corners[i][1], 0.5}, {corners[i + 1][0], corners[i + 1][1], 0.5}, 0.01});
  for (const LayeredEarth& soil : {LayeredEarth{{100}, {}}, LayeredEarth{{300, 100}, {6.096}},
                                   LayeredEarth{{50, 400, 100}, {2, 3}}}) {
    const std::vector<Segment> segments = CutIntoSegments(square, soil);
    const SegmentCoupling coupling(soil, segments, 700);
    const LeakageCurrents leakage = SolveLeakageCurrents(coupling, 100, kEnoughIterations);
    const Volts far = SurfacePotential(coupling, leakage.currents).At({605, 5});
    const Volts expected = 100 * 100 / (2 * kPi * 600);
    EXPECT_NEAR(far, expected, 0.005 * expected) << soil.resistivity.size() << " layers";
  }
}

TEST(SampleSurface, InterpolatedFarPartWithinATenThousandthOfTheGpr) {
  for (const LayeredEarth& soil : {kAnnexHUniform, kAnnexHTwoLayers}) {
    const std::vector<Segment> segments = CutIntoSegments(AnnexHGrid(true), soil);
    const SegmentCoupling coupling(soil, segments, 120);
    const LeakageCurrents leakage =
        SolveLeakageCurrents(coupling, kAnnexHCurrent, kEnoughIterations);
    const SurfacePotential potential(coupling, leakage.currents);
    const SurfaceSamples samples = SampleSurface(potential, {-3, -3, 73, 73}, 0.5);
    for (int row = 0; row < samples.rows; row += 7)
      for (int column = 0; column < samples.columns; column += 5)
        ASSERT_NEAR(samples.At(column, row), potential.At(samples.PointAt(column, row)),
                    1e-4 * leakage.gpr);
  }
}

// A square ring 600 m across with a wire through its middle, each segment
// leaking the same current per metre: over a strip along its south side,
// blocks of blocks take the potential of the segments more than 160 m away.
TEST(SampleSurface, FarPartOfALargeSiteWithinATenThousandthOfTheLargestPotential) {
  const Metres side = 600, depth = 0.5, diameter = 0.01;
  const std::vector<GroundConductor> conductors = {
      {{0, 0, depth}, {side, 0, depth}, diameter},
      {{side, 0, depth}, {side, side, depth}, diameter},
      {{side, side, depth}, {0, side, depth}, diameter},
      {{0, side, depth}, {0, 0, depth}, diameter},
      {{0, side / 2, depth}, {side, side / 2, depth}, diameter}};
  for (const LayeredEarth& soil : {kAnnexHUniform, kAnnexHTwoLayers}) {
    const std::vector<Segment> segments = CutIntoSegments(conductors, soil);
    const SegmentCoupling coupling(soil, segments, 1000);
    std::vector<Amperes> currents;
    for (const Segment& s : segments)
      currents.push_back(std::hypot(s.to.x - s.from.x, s.to.y - s.from.y));
    const SurfacePotential potential(coupling, currents);
    const SurfaceSamples samples = SampleSurface(potential, {-3, -3, side + 3, 40}, 0.5);
    const Volts largest = *std::max_element(samples.potential.begin(), samples.potential.end());
    for (int row = 0; row < samples.rows; row += 7)
      for (int column = 0; column < samples.columns; column += 5)
        ASSERT_NEAR(samples.At(column, row), potential.At(samples.PointAt(column, row)),
                    1e-4 * largest)
            << soil.resistivity.size() << " layers, " << column << ", " << row;
  }
}

}  // namespace
