// Which conductor arrangements are one regular grid, and why the others are not.
#include <gtest/gtest.h>

#include "AnnexBGrids.h"
#include "Ieee80Assessment.h"
#include "RegularGrid.h"

namespace {

TEST(RegularGridTest, TheAnnexBGridAndItsRods) {
  std::string reason;
  const std::optional<RegularGrid> grid = RecogniseRegularGrid(AnnexBGrid(true), reason);
  ASSERT_TRUE(grid) << reason;
  EXPECT_EQ(grid->lengthX, 70);
  EXPECT_EQ(grid->lengthY, 70);
  EXPECT_EQ(grid->linesAlongX, 11);
  EXPECT_EQ(grid->linesAlongY, 11);
  EXPECT_EQ(grid->spacing, 7);
  EXPECT_EQ(grid->depth, 0.5);
  EXPECT_EQ(grid->diameter, 0.01);
  EXPECT_EQ(grid->rods, 20);
  EXPECT_EQ(grid->rodLength, 7.5);
  EXPECT_TRUE(grid->rodsOnPerimeter);
  EXPECT_EQ(GridConductorLength(*grid), 1540);
}

// A rectangle 40 m x 20 m of 10 m meshes, lines along x at y = 0, 10, 20.
std::vector<GroundConductor> Rectangle(Metres middleX = 10, Metres middleY = 10) {
  std::vector<GroundConductor> c;
  for (Metres y : {0.0, middleY, 20.0}) c.push_back({{0, y, 0.6}, {40, y, 0.6}, 0.01});
  for (Metres x : {0.0, middleX, 20.0, 30.0, 40.0}) c.push_back({{x, 0, 0.6}, {x, 20, 0.6}, 0.01});
  return c;
}

TEST(RegularGridTest, MeshesEqualWithinOnePercent) {
  std::string reason;
  const std::optional<RegularGrid> grid = RecogniseRegularGrid(Rectangle(10.04, 9.96), reason);
  ASSERT_TRUE(grid) << reason;
  EXPECT_EQ(grid->spacing, 60.0 / 6);
  EXPECT_EQ(GridConductorLength(*grid), 3 * 40 + 5 * 20);
  EXPECT_FALSE(RecogniseRegularGrid(Rectangle(10.2), reason));
  EXPECT_EQ(reason, "the grid's meshes are not equal: their sides range from 9.8 m to 10.2 m");
  // Sides of kilometres in plain digits, as every number for people is written.
  std::vector<GroundConductor> wide = Rectangle(10.2);
  for (GroundConductor& c : wide) {
    for (BuriedPoint* end : {&c.from, &c.to}) {
      end->x *= 1000;
      end->y *= 1000;
    }
  }
  EXPECT_FALSE(RecogniseRegularGrid(wide, reason));
  EXPECT_EQ(reason, "the grid's meshes are not equal: their sides range from 9800 m to 10200 m");
}

TEST(RegularGridTest, EveryOtherArrangementSaysWhy) {
  struct Case {
    const char* what;
    std::vector<GroundConductor> conductors;
    const char* reason;
  };
  auto with = [](GroundConductor extra) {
    std::vector<GroundConductor> c = Rectangle();
    c.push_back(extra);
    return c;
  };
  std::vector<GroundConductor> deeper = Rectangle();
  deeper[0].from.depth = deeper[0].to.depth = 0.8;
  std::vector<GroundConductor> thicker = Rectangle();
  thicker[1].diameter = 0.02;
  std::vector<GroundConductor> shortLine = Rectangle();
  shortLine[1].to.x = 30;
  std::vector<GroundConductor> twoRods = with({{10, 10, 0.6}, {10, 10, 3.6}, 0.016});
  twoRods.push_back({{20, 10, 0.6}, {20, 10, 2.6}, 0.016});
  const Case cases[] = {
      {"slope", with({{0, 0, 0.6}, {10, 0, 1.6}, 0.01}), "a conductor slopes"},
      {"diagonal", with({{0, 0, 0.6}, {10, 10, 0.6}, 0.01}), "a conductor runs diagonally"},
      {"depths", deeper, "the level conductors lie at different depths"},
      {"diameters", thicker, "the grid's conductors differ in diameter"},
      {"one way",
       {Rectangle()[0], Rectangle()[1]},
       "the conductors do not form a grid of at least two lines each way"},
      {"short line", shortLine,
       "the conductors do not form one grid whose lines run from edge to edge"},
      {"doubled line", with(Rectangle()[1]),
       "the conductors do not form one grid whose lines run from edge to edge"},
      {"rod lengths", twoRods, "the rods differ in length"},
      {"rod top", with({{10, 10, 1}, {10, 10, 3}, 0.016}),
       "a rod's top is not at the grid's depth"},
      {"rod off", with({{5, 5, 0.6}, {5, 5, 3}, 0.016}), "a rod stands off the grid's lines"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(RecogniseRegularGrid(c.conductors, reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
  const Ieee80Assessment a = AssessWithIeee80(cases[0].conductors, {{100}, {}}, 1000);
  EXPECT_FALSE(a.applicable);
  EXPECT_EQ(a.reason, "a conductor slopes: the IEEE 80 equations hold for one regular grid only");
}

}  // namespace
