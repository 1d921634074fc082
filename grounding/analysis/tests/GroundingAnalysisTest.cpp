// The whole analysis: linear in resistivity and current, unchanged by moving
// or turning the design, the layered soils against one another, and the
// segment rule converged.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnnexHGrids.h"
#include "GroundingAnalysis.h"
#include "MathConstants.h"
#include "Polygon.h"

namespace {

// A small grid of two 6 m meshes with a rod at one corner.
std::vector<GroundConductor> SmallDesign() {
  return {{{0, 0, 0.6}, {12, 0, 0.6}, 0.01},  {{0, 6, 0.6}, {12, 6, 0.6}, 0.01},
          {{0, 0, 0.6}, {0, 6, 0.6}, 0.01},   {{6, 0, 0.6}, {6, 6, 0.6}, 0.01},
          {{12, 0, 0.6}, {12, 6, 0.6}, 0.01}, {{12, 6, 0.6}, {12, 6, 4.6}, 0.016}};
}

const AnalysisRequest kPoints{{{3, 3}, {-1, -1}, {20, 3}}, {}};

void ExpectSameAnalysis(const GroundingAnalysis& a, const GroundingAnalysis& b, double tolerance) {
  EXPECT_NEAR(a.resistance, b.resistance, tolerance * b.resistance);
  EXPECT_NEAR(a.maxTouch, b.maxTouch, tolerance * b.maxTouch);
  EXPECT_NEAR(a.maxStep, b.maxStep, tolerance * b.maxStep);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (size_t i = 0; i < a.points.size(); ++i)
    EXPECT_NEAR(a.points[i].potential, b.points[i].potential, tolerance * b.gpr);
}

TEST(GroundingAnalysis, ReportsWhatItWasAskedFor) {
  const LayeredEarth soil{{100}, {}};
  const GroundingAnalysis a = AnalyseGrounding(SmallDesign(), soil, 1000, kPoints);
  EXPECT_EQ(a.segments, static_cast<int>(CutIntoSegments(SmallDesign(), soil).size()));
  EXPECT_NEAR(a.gpr, 1000 * a.resistance, 1e-9 * a.gpr);
  ASSERT_EQ(a.points.size(), 3u);
  for (const PointResult& p : a.points) EXPECT_EQ(p.touch, a.gpr - p.potential);
  EXPECT_EQ(a.points[1].at.x, -1);
  // The default touch area is the conductors' rectangle; the step area and the
  // map reach 3 m beyond it.
  EXPECT_GE(a.maxTouchAt.x, 0);
  EXPECT_LE(a.maxTouchAt.x, 12);
  EXPECT_GE(a.maxTouch, a.points[0].touch);
  EXPECT_EQ(a.surface.origin.x, -3);
  EXPECT_DOUBLE_EQ(a.surface.PointAt(a.surface.columns - 1, a.surface.rows - 1).y, 9);
  const double dx = a.maxStepTo.x - a.maxStepFrom.x, dy = a.maxStepTo.y - a.maxStepFrom.y;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 1, 1e-12);
}

TEST(GroundingAnalysis, TellsItsStagesInOrderWithTheShareDone) {
  std::vector<std::pair<std::string, double>> told;
  AnalysisRequest request = kPoints;
  request.progress = [&told](const char* stage, double shareDone) {
    told.emplace_back(stage, shareDone);
  };
  const GroundingAnalysis a =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100}, {}}, 1000, request);
  const std::vector<std::pair<std::string, double>> stages{
      {"coupling", 0}, {"solve", 0.25}, {"surface", 0.5}, {"maxima", 0.75}};
  EXPECT_EQ(told, stages);
  ExpectSameAnalysis(a, AnalyseGrounding(SmallDesign(), LayeredEarth{{100}, {}}, 1000, kPoints), 0);
}

TEST(GroundingAnalysis, LinearInResistivityAndCurrent) {
  const GroundingAnalysis base =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 40}, {2}}, 1000, kPoints);
  const GroundingAnalysis triple =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{300, 120}, {2}}, 1000, kPoints);
  const GroundingAnalysis doubled =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 40}, {2}}, 2000, kPoints);
  EXPECT_NEAR(triple.resistance, 3 * base.resistance, 1e-9 * triple.resistance);
  EXPECT_NEAR(triple.maxTouch, 3 * base.maxTouch, 1e-9 * triple.maxTouch);
  EXPECT_NEAR(triple.maxStep, 3 * base.maxStep, 1e-9 * triple.maxStep);
  EXPECT_NEAR(doubled.resistance, base.resistance, 1e-12 * base.resistance);
  EXPECT_NEAR(doubled.maxTouch, 2 * base.maxTouch, 1e-9 * doubled.maxTouch);
  EXPECT_NEAR(doubled.maxStep, 2 * base.maxStep, 1e-9 * doubled.maxStep);
}

TEST(GroundingAnalysis, UnchangedByMovingOrTurningTheDesign) {
  const LayeredEarth soil{{100, 40}, {2}};
  const GroundingAnalysis base = AnalyseGrounding(SmallDesign(), soil, 1000, kPoints);
  // Moved by (1000.25, -37.5), and turned by a quarter turn; the touch area
  // and the points go with the design.
  for (int turned = 0; turned < 2; ++turned) {
    auto place = [&](double x, double y) {
      return turned ? SurfacePoint{1000.25 - y, -37.5 + x} : SurfacePoint{1000.25 + x, -37.5 + y};
    };
    std::vector<GroundConductor> moved;
    for (GroundConductor c : SmallDesign()) {
      const SurfacePoint from = place(c.from.x, c.from.y), to = place(c.to.x, c.to.y);
      moved.push_back({{from.x, from.y, c.from.depth}, {to.x, to.y, c.to.depth}, c.diameter});
    }
    AnalysisRequest request;
    for (const SurfacePoint& p : kPoints.points) request.points.push_back(place(p.x, p.y));
    for (const SurfacePoint& p : std::vector<SurfacePoint>{{0, 0}, {12, 0}, {12, 6}, {0, 6}})
      request.touchArea.push_back(place(p.x, p.y));
    ExpectSameAnalysis(AnalyseGrounding(moved, soil, 1000, request), base, 1e-3);
  }
}

// A grid current that depends on the grid's resistance (its share of a
// fault current) is taken at the resistance the solution finds: the analysis
// is, to the last bit, the one given that current outright.
TEST(GroundingAnalysis, ACurrentOfTheResistanceIsTakenAtTheResistanceFound) {
  const std::vector<GroundConductor> conductors = SmallDesign();
  const LayeredEarth soil{{100, 40}, {2}};
  const std::vector<Segment> segments = CutIntoSegments(conductors, soil);
  Ohms asked = 0;
  auto share = [&](Ohms resistance) {
    asked = resistance;
    return 1000 / (1 + resistance);
  };
  const GroundingAnalysis a = AnalyseGrounding(conductors, segments, soil, share, kPoints);
  EXPECT_EQ(asked, a.resistance);
  const GroundingAnalysis b =
      AnalyseGrounding(conductors, segments, soil, 1000 / (1 + a.resistance), kPoints);
  EXPECT_EQ(a.gpr, b.gpr);
  EXPECT_EQ(a.maxTouch, b.maxTouch);
  EXPECT_EQ(a.maxStep, b.maxStep);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (size_t i = 0; i < a.points.size(); ++i) EXPECT_EQ(a.points[i].touch, b.points[i].touch);
}

TEST(GroundingAnalysis, LayeredSoilsAgreeWhereTheyAreOneSoil) {
  // Equal layers are the uniform soil (an interface the rod crosses splits
  // its segments differently); a thick top layer is nearly the uniform top;
  // two layers split into three through the layered kernel's table are the
  // image series' two layers.
  const GroundingAnalysis uniform =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100}, {}}, 1000, kPoints);
  ExpectSameAnalysis(AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 100}, {10}}, 1000, kPoints),
                     uniform, 1e-9);
  ExpectSameAnalysis(AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 100}, {3}}, 1000, kPoints),
                     uniform, 1e-3);
  ExpectSameAnalysis(AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 30}, {400}}, 1000, kPoints),
                     uniform, 0.01);
  const GroundingAnalysis two =
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 30}, {3}}, 1000, kPoints);
  ExpectSameAnalysis(
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 100, 30}, {1, 2}}, 1000, kPoints), two,
      3e-3);
  ExpectSameAnalysis(
      AnalyseGrounding(SmallDesign(), LayeredEarth{{100, 30, 30, 30}, {3, 2, 5}}, 1000, kPoints),
      two, 3e-3);
}

// A 20 m grid of 10 m meshes at `depth`, with a 3 m rod at a corner if asked.
std::vector<GroundConductor> GridAt(Metres depth, bool rod = false) {
  std::vector<GroundConductor> grid;
  for (double line : {0.0, 10.0, 20.0}) {
    grid.push_back({{line, 0, depth}, {line, 20, depth}, 0.01});
    grid.push_back({{0, line, depth}, {20, line, depth}, 0.01});
  }
  if (rod) grid.push_back({{0, 0, depth}, {0, 0, depth + 3}, 0.016});
  return grid;
}

TEST(GroundingAnalysis, SplitSoilsAgreeWhereverTheGridLiesAgainstTheInterfaces) {
  // 300 over 30 ohm-m with the interface at 0.5 m, by the image series,
  // against the same soil split into more layers of equal resistivity (the
  // layered kernel's table), the grid swept through the interface and onto,
  // a centimetre from and 1e-12 m from the splits.
  const LayeredEarth two{{300, 30}, {0.5}};
  const struct {
    Metres depth;
    LayeredEarth split;
  } cases[] = {
      {0.4, {{300, 30, 30}, {0.5, 1}}},         {0.49, {{300, 30, 30}, {0.5, 1}}},
      {0.5 - 1e-12, {{300, 30, 30}, {0.5, 1}}}, {0.5, {{300, 30, 30}, {0.5, 1}}},
      {0.5 + 1e-12, {{300, 30, 30}, {0.5, 1}}}, {0.51, {{300, 30, 30}, {0.5, 1}}},
      {0.6, {{300, 30, 30}, {0.5, 1}}},         {0.49, {{300, 300, 30, 30}, {0.25, 0.25, 1}}},
      {0.3, {{300, 300, 30}, {0.3, 0.2}}},      {0.3, {{300, 300, 30}, {0.29, 0.21}}},
      {0.3, {{300, 300, 30}, {0.31, 0.19}}},    {0.3, {{300, 300, 30}, {0.3 - 1e-12, 0.2 + 1e-12}}},
      {0.51, {{300, 30, 30}, {0.5, 0.01}}},     {0.52, {{300, 30, 30}, {0.5, 0.01}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "depth " << c.depth << ", " << c.split.resistivity.size() << " layers");
    ExpectSameAnalysis(AnalyseGrounding(GridAt(c.depth), c.split, 1000, kPoints),
                       AnalyseGrounding(GridAt(c.depth), two, 1000, kPoints), 0.005);
  }
}

TEST(GroundingAnalysis, ResistancePositiveAndSurfaceWithinTheGprInHardSoils) {
  // The potential on the surface lies between 0 and the GPR everywhere, so
  // every touch voltage does too: a grid a centimetre above an interface,
  // with and without a rod through two; a thin layer of 1e6 times the
  // resistivity around and between others; a contrast of 1e12 over a
  // conductive half-space; 1 ohm-m over a half-space of 1e7 and 1e9, and
  // layers over one of 1e9 ohm-m, which the filter alone once took to a
  // touch voltage of 40 % of the GPR.
  const struct {
    const char* name;
    LayeredEarth soil;
    Metres depth;
    bool rod;
  } cases[] = {
      {"300 / 30 / 100", {{300, 30, 100}, {0.5, 1}}, 0.49, false},
      {"300 / 30 / 100 with a rod", {{300, 30, 100}, {0.5, 1}}, 0.49, true},
      {"five layers 1:1e6", {{1, 1e6, 1, 1e6, 1}, {0.3, 0.3, 0.3, 0.3}}, 0.5, false},
      {"1 / 1e6 / 1", {{1, 1e6, 1}, {0.3, 0.3}}, 0.5, true},
      {"1e6 / 1 / 1e6", {{1e6, 1, 1e6}, {0.45, 0.1}}, 0.5, true},
      {"1e12 over 1", {{1e12, 1}, {2}}, 0.5, true},
      {"1 over 1e7", {{1, 1e7}, {2}}, 0.5, true},
      {"1 over 1e9", {{1, 1e9}, {2}}, 0.5, false},
      {"30 / 1 / 300 / 1e9", {{30, 1, 300, 1e9}, {0.4, 1, 2}}, 0.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GroundingAnalysis a = AnalyseGrounding(GridAt(c.depth, c.rod), c.soil, 1000, kPoints);
    EXPECT_GT(a.resistance, 0);
    EXPECT_GE(a.maxTouch, 0);
    EXPECT_LE(a.maxTouch, a.gpr);
    for (Volts v : a.surface.potential) {
      ASSERT_GE(v, 0);
      ASSERT_LE(v, a.gpr);
    }
  }
}

TEST(GroundingAnalysis, TwoLayersOfHighContrastAreTheirSplitIntoThree) {
  // Beyond a short image series two layers take the layered kernel's table;
  // split, the same soil takes it as three layers.
  for (const LayeredEarth& two :
       {LayeredEarth{{1e3, 1}, {2}}, LayeredEarth{{1e12, 1}, {2}}, LayeredEarth{{1, 1e4}, {2}},
        LayeredEarth{{1, 100}, {0.5}}, LayeredEarth{{1, 1e9}, {2}}}) {
    SCOPED_TRACE(testing::Message() << two.resistivity[0] << " over " << two.resistivity[1]);
    const LayeredEarth split{{two.resistivity[0], two.resistivity[0], two.resistivity[1]},
                             {0.5 * two.thickness[0], 0.5 * two.thickness[0]}};
    ExpectSameAnalysis(AnalyseGrounding(GridAt(0.5, true), split, 1000, kPoints),
                       AnalyseGrounding(GridAt(0.5, true), two, 1000, kPoints), 0.005);
  }
}

TEST(GroundingAnalysis, HalvingEverySegmentChangesLittle) {
  // The segment rule's promise, on the Annex H grids.
  const AnalysisRequest request;
  for (const LayeredEarth& soil : {kAnnexHUniform, kAnnexHTwoLayers})
    for (bool rods : {false, true}) {
      const GroundingAnalysis rule =
          AnalyseGrounding(AnnexHGrid(rods), soil, kAnnexHCurrent, request);
      const GroundingAnalysis halved =
          AnalyseGrounding(AnnexHGrid(rods), CutIntoSegments(AnnexHGrid(rods), soil, 2), soil,
                           kAnnexHCurrent, request);
      EXPECT_NEAR(halved.resistance, rule.resistance, 0.005 * rule.resistance);
      EXPECT_NEAR(halved.maxTouch, rule.maxTouch, 0.01 * rule.maxTouch);
      EXPECT_NEAR(halved.maxStep, rule.maxStep, 0.02 * rule.maxStep);
    }
}

// IEEE Std 80-2013 Annex H compares grounding programs on these grids. Its
// published ranges (lowest to highest program), widened as a converged
// method of moments needs, since the programs used coarse segments: the
// resistance by 2 %, touch voltages by 3 %, step voltages by 5 %.
//   T1 the touch voltage at the corner mesh's centre (7, 7), T3 the greatest
//   within the grid, S1 the step from the corner (0, 0) a metre out along
//   its diagonal.
TEST(GroundingAnalysis, AnnexHGridsFallWithinThePublishedRanges) {
  struct Range {
    double low, high;
  };
  const struct {
    const char* name;
    LayeredEarth soil;
    bool rods;
    Range resistance, t1, t3, s1;
  } cases[] = {
      {"uniform, grid only",
       kAnnexHUniform,
       false,
       {1.0, 1.01},
       {194.9, 200.9},
       {202.7, 209.0},
       {87.2, 89.3}},
      {"uniform, with rods",
       kAnnexHUniform,
       true,
       {0.917, 0.92},
       {145.4, 150.2},
       {149.6, 154.0},
       {70.7, 79.3}},
      {"two layers, with rods",
       kAnnexHTwoLayers,
       true,
       {0.97, 0.972},
       {261.0, 268.5},
       {262.5, 269.7},
       {101.9, 117.0}},
  };
  const double diagonal = -std::sqrt(0.5);
  const AnalysisRequest request{{{7, 7}, {0, 0}, {diagonal, diagonal}}, {}};
  auto expectWithin = [](double value, Range range, double widening, const char* what) {
    EXPECT_GE(value, range.low * (1 - widening)) << what;
    EXPECT_LE(value, range.high * (1 + widening)) << what;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GroundingAnalysis a =
        AnalyseGrounding(AnnexHGrid(c.rods), c.soil, kAnnexHCurrent, request);
    expectWithin(a.resistance, c.resistance, 0.02, "resistance");
    expectWithin(a.points[0].touch, c.t1, 0.03, "T1");
    expectWithin(a.maxTouch, c.t3, 0.03, "T3");
    expectWithin(a.points[1].potential - a.points[2].potential, c.s1, 0.05, "S1");
  }
}

// A driven rod from the surface: Dwight's resistance
//   R = rho / (2 pi L) (ln(4L / a) - 1),  a the radius,
// and on its very axis the surface stands at nearly the GPR, never above it.
TEST(GroundingAnalysis, ARodFromTheSurfaceIsARod) {
  const Metres radius = 0.0159 / 2;
  const AnalysisRequest request{{{0, 0}, {1, 0}}, {}};
  for (Metres length : {3.0, 7.5}) {
    const std::vector<GroundConductor> rod = {{{0, 0, 0}, {0, 0, length}, 2 * radius}};
    const GroundingAnalysis a = AnalyseGrounding(rod, LayeredEarth{{100}, {}}, 100, request);
    const Ohms dwight = 100 / (2 * kPi * length) * (std::log(4 * length / radius) - 1);
    EXPECT_NEAR(a.resistance, dwight, 0.01 * dwight) << length;
    for (const LayeredEarth& soil : {LayeredEarth{{100}, {}}, LayeredEarth{{100, 30}, {2}}}) {
      const GroundingAnalysis b = AnalyseGrounding(rod, soil, 100, request);
      ASSERT_TRUE(b.converged);
      EXPECT_GE(b.points[0].touch, 0) << length;
      EXPECT_LE(b.points[0].touch, 0.05 * b.gpr) << length;
      EXPECT_GT(b.points[1].touch, b.points[0].touch) << length;
      for (Volts v : b.surface.potential) ASSERT_TRUE(std::isfinite(v) && v <= b.gpr) << v;
      EXPECT_TRUE(std::isfinite(b.maxStep));
    }
  }
}

// With the rock's area, each point says whether it stands on the rock, and
// the largest touch and step off it are sought where the areas reach past it.
TEST(GroundingAnalysis, TheRockEndsWhereItsAreaSays) {
  const LayeredEarth soil{{100}, {}};
  const std::vector<SurfacePoint> rock = {{-0.5, -0.5}, {12.5, -0.5}, {12.5, 6.5}, {-0.5, 6.5}};
  AnalysisRequest request{{{3, 3}, {-0.6, 0}, {-1.6, 0}}, {}, rock};
  const GroundingAnalysis a = AnalyseGrounding(SmallDesign(), soil, 1000, request);
  EXPECT_EQ(a.rockArea.size(), 4u);
  EXPECT_TRUE(a.points[0].onRock);
  EXPECT_FALSE(a.points[1].onRock);
  EXPECT_FALSE(a.points[2].onRock);
  // The touch area, the conductors' rectangle, lies on the rock; the step
  // area reaches 3 m beyond them.
  EXPECT_FALSE(a.maxTouchOffRock);
  EXPECT_TRUE(a.maxTouchOnRock);
  ASSERT_TRUE(a.maxStepOffRock);
  const MaximumStep& step = *a.maxStepOffRock;
  EXPECT_FALSE(InsidePolygon(rock, step.from) && InsidePolygon(rock, step.to));
  EXPECT_LE(step.step, a.maxStep);
  EXPECT_GE(step.step, a.points[1].potential - a.points[2].potential);
  // A touch area past the rock's edge.
  request.touchArea = {{-2, -2}, {14, -2}, {14, 8}, {-2, 8}};
  const GroundingAnalysis wide = AnalyseGrounding(SmallDesign(), soil, 1000, request);
  ASSERT_TRUE(wide.maxTouchOffRock);
  EXPECT_FALSE(InsidePolygon(rock, wide.maxTouchOffRock->at));
  EXPECT_LE(wide.maxTouchOffRock->touch, wide.maxTouch);
  EXPECT_GE(wide.maxTouchOffRock->touch, wide.points[1].touch);
  // Without it, the rock (or the bare soil) lies everywhere.
  const GroundingAnalysis everywhere = AnalyseGrounding(SmallDesign(), soil, 1000, kPoints);
  EXPECT_FALSE(everywhere.maxTouchOffRock || everywhere.maxStepOffRock);
  for (const PointResult& p : everywhere.points) EXPECT_TRUE(p.onRock);
}

// The solver's iterations are reported, and a limit reached first says so.
TEST(GroundingAnalysis, TheSolversIterationsAreReported) {
  const LayeredEarth soil{{100}, {}};
  const GroundingAnalysis a = AnalyseGrounding(SmallDesign(), soil, 1000, kPoints);
  EXPECT_TRUE(a.converged);
  EXPECT_GT(a.iterations, 2);
  AnalysisRequest limited = kPoints;
  limited.mostIterations = 2;
  const GroundingAnalysis cut = AnalyseGrounding(SmallDesign(), soil, 1000, limited);
  EXPECT_FALSE(cut.converged);
  EXPECT_EQ(cut.iterations, 2);
}

}  // namespace

TEST(GroundingAnalysis, TheStepSearchEndsWhateverThePotentials) {
  // A 20 m grid of 10 m meshes with a 3 m rod at a corner, at and just below
  // the top interface of 300 over 30 over 100 ohm-m: the step search once
  // turned its pairs without end here.
  const LayeredEarth soil{{300, 30, 100}, {0.5, 1}};
  for (Metres depth : {0.5, 0.51}) {
    std::vector<GroundConductor> grid;
    for (Metres at : {0.0, 10.0, 20.0}) {
      grid.push_back({{at, 0, depth}, {at, 20, depth}, 0.01});
      grid.push_back({{0, at, depth}, {20, at, depth}, 0.01});
    }
    grid.push_back({{0, 0, depth}, {0, 0, depth + 3}, 0.0159});
    const GroundingAnalysis a = AnalyseGrounding(grid, soil, 1000, {});
    EXPECT_TRUE(std::isfinite(a.maxStep)) << depth;
    EXPECT_GE(a.maxStep, 0) << depth;
  }
}
