// Whole-decade axes: how far they run for a range of values, which decades
// are labelled and in which form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "SvgLogAxis.h"

namespace {

struct AxisCase {
  std::vector<double> values;
  double pixels;
  LogAxis axis;
};

TEST(SvgLogAxis, CoversTheValuesInWholeDecadesWithRoomAtTheEnds) {
  //                       low high step minorTicks minorLabels power
  const AxisCase cases[] = {
      {{30, 300}, 400, {1, 3, 1, true, true, false}},
      {{0.5, 16}, 445, {-1, 2, 1, true, false, false}},
      {{100}, 345, {1, 3, 1, true, true, false}},  // one value: room on both sides
      {{50, 50, 50}, 345, {1, 2, 1, true, true, false}},
      {{1, 100}, 300, {-1, 3, 1, true, false, false}},  // exact decades get room beyond
      {{1.1, 95}, 300, {0, 2, 1, true, true, false}},
      {{0.01, 10000}, 445, {-3, 5, 1, true, false, true}},  // beyond 0.01 .. 10000: 10^k
      {{0.02, 9000}, 445, {-2, 4, 1, true, false, false}},
      {{1e-3, 1e6}, 200, {-4, 7, 3, false, false, true}},  // 18 px a decade
      {{1e-3, 1e6}, 445, {-4, 7, 1, false, false, true}},
      {{1e-200, 1e200}, 345, {-201, 201, 50, false, false, true}},
      {{}, 345, {0, 1, 1, true, true, false}},  // nothing to show
      {{-5, 0, std::nan(""), std::numeric_limits<double>::infinity()},
       345,
       {0, 1, 1, true, true, false}},
  };
  for (const AxisCase& c : cases) {
    PositiveRange range;
    for (double value : c.values) range.Include(value);
    const LogAxis axis = LogAxisCovering(range, c.pixels);
    SCOPED_TRACE(testing::PrintToString(c.values) + " over " + std::to_string(c.pixels));
    EXPECT_EQ(axis.lowDecade, c.axis.lowDecade);
    EXPECT_EQ(axis.highDecade, c.axis.highDecade);
    EXPECT_EQ(axis.labelStep, c.axis.labelStep);
    EXPECT_EQ(axis.minorTicks, c.axis.minorTicks);
    EXPECT_EQ(axis.minorLabels, c.axis.minorLabels);
    EXPECT_EQ(axis.powerLabels, c.axis.powerLabels);
  }
}

TEST(SvgLogAxis, EndsAtTheFirstWholeMultipleOfADecadeBeyondTheEndAsked) {
  struct EndCase {
    std::vector<double> values;
    double end;
    int lowDecade, highDecade, endMultiple;
    bool endLabel;
  };
  const EndCase cases[] = {
      {{0.5, 8}, 61, -1, 1, 7, true},    // 0.1 .. 70
      {{0.5, 75}, 61, -1, 1, 8, true},   // the largest value with room: 78.6
      {{0.5, 8}, 100, -1, 2, 1, false},  // a decade: no label beyond its own
      {{0.5, 8}, 70, -1, 1, 7, true},    // a whole multiple ends there
      {{0.5, 8}, 10.5, -1, 1, 2, true},  // 0.3 of a decade, 45 px: room for a label
      {{3, 3}, 0.4, -1, 0, 4, true},     // values past the end decide it
      {{0.5, 8}, 0, -1, 1, 1, false},    // no end asked: whole decades
  };
  for (const EndCase& c : cases) {
    PositiveRange range;
    for (double value : c.values) range.Include(value);
    const LogAxis axis = LogAxisEndingNear(range, c.end, 345);
    SCOPED_TRACE(testing::PrintToString(c.values) + " to " + std::to_string(c.end));
    EXPECT_EQ(axis.lowDecade, c.lowDecade);
    EXPECT_EQ(axis.highDecade, c.highDecade);
    EXPECT_EQ(axis.endMultiple, c.endMultiple);
    EXPECT_EQ(axis.endLabel, c.endLabel);
    EXPECT_NEAR(AxisFraction(axis, c.endMultiple * std::pow(10.0, c.highDecade)), 1, 1e-12);
  }
}

TEST(SvgLogAxis, PlacesValuesByTheirLogarithm) {
  const LogAxis axis = {1, 3, 1, true, false, false};
  EXPECT_EQ(AxisFraction(axis, 10), 0);
  EXPECT_EQ(AxisFraction(axis, 100), 0.5);
  EXPECT_EQ(AxisFraction(axis, 1000), 1);
  EXPECT_NEAR(AxisFraction(axis, 20), std::log10(2) / 2, 1e-15);
}

}  // namespace
