// Collinear pieces merged: copies, pieces inside others, overlaps and pieces
// end to end become their union; pieces apart, beside one another or across
// stay as they are; overlapping pieces of different diameters are reported.
#include <gtest/gtest.h>

#include <vector>

#include "CollinearPieces.h"

namespace {

bool Same(const GroundConductor& a, const GroundConductor& b) {
  return a.from.x == b.from.x && a.from.y == b.from.y && a.from.depth == b.from.depth &&
         a.to.x == b.to.x && a.to.y == b.to.y && a.to.depth == b.to.depth &&
         a.diameter == b.diameter;
}

void ExpectConductors(const CollinearMerge& merge, const std::vector<GroundConductor>& expected,
                      const std::vector<int>& firstPiece) {
  EXPECT_EQ(merge.clashing, -1);
  ASSERT_EQ(merge.conductors.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(Same(merge.conductors[i], expected[i])) << i;
  EXPECT_EQ(merge.firstPiece, firstPiece);
}

TEST(CollinearPieces, TheHeadersExample) {
  ExpectConductors(MergeCollinearPieces({{{0, 0, 1}, {10, 0, 1}, 0.01},
                                         {{10, 0, 1}, {4, 0, 1}, 0.01},
                                         {{20, 0, 1}, {15, 0, 1}, 0.01}}),
                   {{{0, 0, 1}, {10, 0, 1}, 0.01}, {{20, 0, 1}, {15, 0, 1}, 0.01}}, {0, 2});
}

TEST(CollinearPieces, OverlappingOrTouchingPiecesBecomeTheirUnion) {
  const GroundConductor line = {{0, 10, 0.5}, {20, 10, 0.5}, 0.01};
  const GroundConductor diagonal = {{1, 2, 0.5}, {31, 42, 3.5}, 0.01};
  struct Case {
    const char* what;
    std::vector<GroundConductor> pieces;
    GroundConductor merged;
  };
  const Case cases[] = {
      {"a copy", {line, line}, line},
      {"a reversed copy", {line, {line.to, line.from, 0.01}}, line},
      {"a piece inside", {line, {{5, 10, 0.5}, {15, 10, 0.5}, 0.01}}, line},
      {"inside, first", {{{5, 10, 0.5}, {15, 10, 0.5}, 0.01}, line}, line},
      {"reversed inside, first",
       {{{15, 10, 0.5}, {5, 10, 0.5}, 0.01}, line},
       {line.to, line.from, 0.01}},
      {"overlapping",
       {{{0, 10, 0.5}, {12, 10, 0.5}, 0.01}, {{8, 10, 0.5}, {20, 10, 0.5}, 0.01}},
       line},
      {"end to end, one reversed",
       {{{0, 10, 0.5}, {10, 10, 0.5}, 0.01}, {{20, 10, 0.5}, {10, 10, 0.5}, 0.01}},
       line},
      {"a rod in two",
       {{{3, 4, 0.5}, {3, 4, 2}, 0.016}, {{3, 4, 2}, {3, 4, 3.5}, 0.016}},
       {{3, 4, 0.5}, {3, 4, 3.5}, 0.016}},
      {"a sloping diagonal in three",
       {{{1, 2, 0.5}, {16, 22, 2}, 0.01}, {{31, 42, 3.5}, {10, 14, 1.4}, 0.01}, diagonal},
       diagonal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectConductors(MergeCollinearPieces(c.pieces), {c.merged}, {0});
  }
}

TEST(CollinearPieces, PiecesApartBesideOrAcrossStayAsTheyAre) {
  const GroundConductor line = {{0, 10, 0.5}, {20, 10, 0.5}, 0.01};
  struct Case {
    const char* what;
    GroundConductor other;
  };
  const Case cases[] = {
      {"a gap of 1 mm along the line", {{20.001, 10, 0.5}, {30, 10, 0.5}, 0.01}},
      {"beside it, 1 mm off", {{5, 10.001, 0.5}, {15, 10.001, 0.5}, 0.01}},
      {"below it", {{5, 10, 0.6}, {15, 10, 0.6}, 0.01}},
      {"across it", {{10, 0, 0.5}, {10, 20, 0.5}, 0.01}},
      {"a rod on it", {{10, 10, 0.5}, {10, 10, 3}, 0.016}},
      {"end to end, thicker", {{20, 10, 0.5}, {30, 10, 0.5}, 0.02}},
      {"at a slight angle", {{5, 10, 0.5}, {15, 10.0001, 0.5}, 0.01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectConductors(MergeCollinearPieces({line, c.other}), {line, c.other}, {0, 1});
  }
}

TEST(CollinearPieces, OverlappingPiecesOfDifferentDiametersAreReported) {
  const GroundConductor line = {{0, 0, 0.5}, {10, 0, 0.5}, 0.01};
  const GroundConductor next = {{10, 0, 0.5}, {20, 0, 0.5}, 0.01};
  const GroundConductor thickInside = {{12, 0, 0.5}, {15, 0, 0.5}, 0.02};
  const CollinearMerge merge = MergeCollinearPieces({thickInside, line, next});
  EXPECT_EQ(merge.clashing, 2);
  EXPECT_EQ(merge.clashingWith, 0);
  // Within a millionth of the diameter, pieces only touch.
  const GroundConductor thickTouching = {{10 - 1e-9, 0, 0.5}, {5, 0, 0.5}, 0.02};
  const CollinearMerge touching = MergeCollinearPieces({thickTouching, next});
  EXPECT_EQ(touching.clashing, -1);
  EXPECT_EQ(touching.conductors.size(), 2u);
}

TEST(CollinearPieces, PiecesBeyondTheDoublesAreLeftAsTheyAre) {
  const GroundConductor huge = {{-1.7e308, 0, 0.5}, {1.7e308, 0, 0.5}, 0.01};
  ExpectConductors(MergeCollinearPieces({huge, huge}), {huge, huge}, {0, 1});
}

}  // namespace
