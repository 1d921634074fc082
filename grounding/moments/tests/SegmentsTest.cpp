// Cutting conductors into segments: lengths by the rule, splits where
// conductors meet (by the same rule as the design's bonding) and where they
// cross an interface.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Bonding.h"
#include "Segments.h"

namespace {

const LayeredEarth kUniform{{100}, {}};

Metres SegmentLength(const Segment& s) {
  return std::sqrt(std::pow(s.to.x - s.from.x, 2) + std::pow(s.to.y - s.from.y, 2) +
                   std::pow(s.to.depth - s.from.depth, 2));
}

TEST(Segments, HeaderExampleAndHalving) {
  const std::vector<GroundConductor> wire = {{{0, 0, 0.5}, {10, 0, 0.5}, 0.01}};
  const std::vector<Segment> segments = CutIntoSegments(wire, kUniform);
  const std::vector<Metres> lengths = {0.625, 0.625, 1.25, 2.5, 2.5, 1.25, 0.625, 0.625};
  ASSERT_EQ(segments.size(), lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) {
    EXPECT_NEAR(SegmentLength(segments[i]), lengths[i], 1e-12);
    EXPECT_EQ(segments[i].radius, 0.005);
  }
  EXPECT_EQ(CutIntoSegments(wire, kUniform, 2).size(), 16u);
  // A piece too short for two segments, graded at both ends: quarters.
  const std::vector<GroundConductor> stub = {{{0, 0, 0.5}, {0.4, 0, 0.5}, 0.01}};
  for (const Segment& s : CutIntoSegments(stub, kUniform))
    EXPECT_NEAR(SegmentLength(s), 0.1, 1e-12);
}

TEST(Segments, CountedAtLeastFromTheLengthsAlone) {
  const std::vector<GroundConductor> wire = {{{0, 0, 0.5}, {10, 0, 0.5}, 0.01}};
  EXPECT_EQ(SegmentsAtLeast(wire), 6);
  // A length whose count once overflowed an int and came out as 4.
  EXPECT_EQ(SegmentsAtLeast({{{0, 0, 0.5}, {6e9, 0, 0.5}, 0.01}}), 2400000002.0);
  // Wires about the rule's steps, alone and cut by crossing stubs into
  // pieces of every size.
  for (Metres length : {0.3, 0.5, 1.9, 2.0, 9.99, 10.0, 10.01, 37.3}) {
    std::vector<GroundConductor> design = {{{0, 0, 0.5}, {length, 0, 0.5}, 0.01}};
    EXPECT_GE(static_cast<double>(CutIntoSegments(design, kUniform).size()),
              SegmentsAtLeast(design))
        << length;
    for (Metres x = 0.13; x < length; x += 0.37 + x / 4)
      design.push_back({{x, -0.2, 0.5}, {x, 0.2, 0.5}, 0.01});
    EXPECT_GE(static_cast<double>(CutIntoSegments(design, kUniform).size()),
              SegmentsAtLeast(design))
        << length;
  }
}

TEST(Segments, SplitWhereConductorsCrossOrJoinAndAtInterfaces) {
  // A cross of two 2 m wires and a rod from their crossing down through an
  // interface at 1.5 m: each wire in two pieces, the rod in two.
  const std::vector<GroundConductor> cross = {{{-1, 0, 0.5}, {1, 0, 0.5}, 0.01},
                                              {{0, -1, 0.5}, {0, 1, 0.5}, 0.01},
                                              {{0, 0, 0.5}, {0, 0, 2.5}, 0.016}};
  const std::vector<Segment> segments = CutIntoSegments(cross, LayeredEarth{{100, 30}, {1.5}});
  bool endsAtCrossing = false, endsAtInterface = false;
  for (const Segment& s : segments) {
    for (const BuriedPoint& p : {s.from, s.to}) {
      endsAtCrossing |= s.from.depth == 0.5 && p.x == 0 && p.y == 0 && s.to.depth == 0.5;
      endsAtInterface |= std::fabs(p.depth - 1.5) < 1e-12;
    }
    const bool crossesInterface =
        std::min(s.from.depth, s.to.depth) < 1.5 && std::max(s.from.depth, s.to.depth) > 1.5;
    EXPECT_FALSE(crossesInterface);
    EXPECT_LE(SegmentLength(s), 1.0 + 1e-12);
  }
  EXPECT_TRUE(endsAtCrossing);
  EXPECT_TRUE(endsAtInterface);
}

TEST(Segments, SplitWhereverTheBondingJoins) {
  // Wires of 10 mm crossing with their axes 3 mm apart, and 30 mm apart;
  // the crossing lies between the segment ends the rule alone would make.
  for (const Metres gap : {0.003, 0.03}) {
    const std::vector<GroundConductor> cross = {{{0, 0, 0.5}, {8, 0, 0.5}, 0.01},
                                                {{3, -3, 0.5 + gap}, {3, 1, 0.5 + gap}, 0.01}};
    const bool joined = gap < 0.01;
    EXPECT_EQ(FirstUnbondedPiece(cross), joined ? -1 : 1) << gap;
    bool splitAtCrossing = false;
    for (const Segment& s : CutIntoSegments(cross, kUniform))
      for (const BuriedPoint& p : {s.from, s.to})
        splitAtCrossing |= p.x == 3 && p.y == 0 && p.depth == 0.5;
    EXPECT_EQ(splitAtCrossing, joined) << gap;
  }
}

}  // namespace
