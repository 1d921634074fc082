// Joined and unjoined pieces: crossings, ends on conductors, rods on a grid,
// and pieces that touch nothing else.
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
  EXPECT_EQ(UnbondedPieceProblem(design), "rods[3]: touches none of the other conductors");
  design.conductors[1].from.y = design.conductors[1].to.y = 0;
  EXPECT_EQ(UnbondedPieceProblem(design), "");
}

}  // namespace
