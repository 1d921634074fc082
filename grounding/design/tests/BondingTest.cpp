// Joined and unjoined pieces: crossings, ends on conductors, rods on a grid,
// and pieces that touch nothing else; pieces thicker than their distance from
// others.
#include <gtest/gtest.h>

#include "Bonding.h"

namespace {

TEST(BondingTest, GroupsOfJoinedPieces) {
  const GroundConductor wire = {{0, 0, 0.5}, {10, 0, 0.5}, 0.01};
  const GroundConductor crossing = {{5, -5, 0.5}, {5, 5, 0.5}, 0.01};
  const GroundConductor endOnWire = {{10, 0, 0.5}, {10, 10, 2}, 0.01};
  const GroundConductor rodOnWire = {{3, 0, 0.5}, {3, 0, 3.5}, 0.016};
  const GroundConductor rodNearWire = {{3, 0.012, 0.5}, {3, 0.012, 3.5}, 0.016};  // surfaces touch
  const GroundConductor rodOff = {{3, 1, 0.5}, {3, 1, 3.5}, 0.016};
  const GroundConductor farWire = {{20, 0, 0.5}, {30, 0, 0.5}, 0.01};
  const GroundConductor farRod = {{25, 0, 0.5}, {25, 0, 3}, 0.01};
  EXPECT_EQ(FirstUnbondedPiece({wire}), -1);
  EXPECT_EQ(FirstUnbondedPiece({wire, crossing, endOnWire, rodOnWire, rodNearWire}), -1);
  EXPECT_EQ(FirstUnbondedPiece({wire, crossing, rodOff}), 2);
  EXPECT_EQ(FirstUnbondedPiece({rodOff, wire, crossing}), 0);
  // Two joined pieces apart from three others: the smaller group is the stray one.
  EXPECT_EQ(FirstUnbondedPiece({farWire, wire, crossing, farRod, endOnWire}), 0);
}

TEST(BondingTest, TheStrayPieceIsNamedByItsPath) {
  GroundingDesign design;
  design.conductors = {{{0, 0, 0.5}, {10, 0, 0.5}, 0.01}, {{3, 1, 0.5}, {3, 1, 3.5}, 0.016}};
  design.conductorPaths = {"grid.y_m[0]", "rods[3]"};
  EXPECT_EQ(BondingProblem(design), "rods[3]: touches none of the other conductors");
  design.conductors[1].from.y = design.conductors[1].to.y = 0;
  EXPECT_EQ(BondingProblem(design), "");
}

TEST(BondingTest, PiecesThickerThanTheirDistanceFromAnother) {
  const GroundConductor wire = {{0, 0, 0.5}, {10, 0, 0.5}, 0.01};
  struct Case {
    const char* what;
    GroundConductor other;
    int piece;  // the index named, -1 for none
    Metres distance;
  };
  const Case cases[] = {
      {"a crossing", {{5, -5, 0.5}, {5, 5, 0.5}, 0.01}, -1, 0},
      {"a rod on it, its top 12 mm off", {{3, 0.012, 0.5}, {3, 0.012, 3.5}, 0.016}, -1, 0},
      {"a wire ending on it at a slant", {{5, 0, 0.5}, {9, 3, 0.5}, 0.01}, -1, 0},
      {"a short stub at a slant", {{5, 0, 0.5}, {5.01, 0.01, 0.5}, 0.015}, -1, 0},
      {"end to end, overhanging by 1 mm", {{9.999, -5, 0.5}, {9.999, 5, 0.5}, 0.01}, -1, 0},
      {"a parallel wire at its diameter", {{0, 0.01, 0.5}, {10, 0.01, 0.5}, 0.01}, -1, 0},
      {"a thick rod 18 mm off, not joined", {{3, 0.018, 0.5}, {3, 0.018, 3.5}, 0.02}, 1, 0.018},
      {"a parallel wire 5 mm off", {{0, 0.005, 0.5}, {10, 0.005, 0.5}, 0.01}, 1, 0.005},
      {"a thin wire 5 mm off, partly beside it",
       {{-5, 0.005, 0.5}, {5, 0.005, 0.5}, 0.002},
       0,
       0.005},
      {"crossing at a slant, its ends 4 mm off",
       {{0, -0.004, 0.5}, {10, 0.004, 0.5}, 0.01},
       1,
       0.004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TooThick found = FirstTooThickPiece({wire, c.other});
    EXPECT_EQ(found.piece, c.piece);
    if (c.piece < 0) continue;
    EXPECT_EQ(found.other, 1 - c.piece);
    EXPECT_NEAR(found.distance, c.distance, 1e-8);
  }
}

}  // namespace
