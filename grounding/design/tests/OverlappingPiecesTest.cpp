// Designs whose pieces overlap analysed against the conductors they stand
// for: read, checked and analysed as the ground command does, the results
// within 0.5 %; and designs of conductors too thick for the analysis refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Bonding.h"
#include "DesignReader.h"
#include "GroundingAnalysis.h"

namespace {

using nlohmann::json;

// A 20 m grid of 10 m meshes at 0.5 m in 100 ohm-m.
const json kGrid = json::parse(R"({
  "soil": {"layers": [{"rho_ohm_m": 100}]},
  "grid": {"x_m": [0, 10, 20], "y_m": [0, 10, 20], "depth_m": 0.5, "diameter_m": 0.01},
  "fault": {"grid_current_a": 1000, "duration_s": 0.5},
  "points_m": [[5, 5], [-1, -1]]})");

json Conductor(double x0, double y0, double x1, double y1) {
  return {{"from_m", {x0, y0, 0.5}}, {"to_m", {x1, y1, 0.5}}, {"diameter_m", 0.01}};
}

// The grid with these conductors added.
json GridWith(const json& conductors) {
  json design = kGrid;
  design["conductors"] = conductors;
  return design;
}

// These conductors alone.
json Alone(const json& conductors) {
  json design = GridWith(conductors);
  design.erase("grid");
  return design;
}

// The grid's lines as conductors, each line cut into pieces at these
// positions along it (0 and 20 included): [0, 10, 20] gives the mesh sides.
json GridAsConductors(const std::vector<std::pair<double, double>>& pieces) {
  json design = kGrid;
  design.erase("grid");
  for (double at : {0.0, 10.0, 20.0})
    for (const auto& [from, to] : pieces) {
      design["conductors"].push_back(Conductor(at, from, at, to));
      design["conductors"].push_back(Conductor(from, at, to, at));
    }
  return design;
}

GroundingDesign Read(const json& text) {
  GroundingDesign design;
  std::string error;
  EXPECT_TRUE(ReadGroundingDesign(text.dump(), design, error)) << error;
  EXPECT_EQ(BondingProblem(design), "");
  return design;
}

GroundingAnalysis Analyse(const GroundingDesign& design) {
  return AnalyseGrounding(design.conductors, *design.soil, design.fault.gridCurrent,
                          {design.points, design.touchArea});
}

TEST(OverlappingPieces, AnalysedAsTheConductorsTheyStandFor) {
  struct Case {
    const char* what;
    json design;
    json standsFor;
  };
  const json wire = Conductor(0, 0, 20, 0);
  const Case cases[] = {
      {"an exact copy of a grid line", GridWith(json::array({Conductor(0, 10, 20, 10)})), kGrid},
      {"the grid as conductors, a line given twice",
       [] {
         json design = GridAsConductors({{0, 10}, {10, 20}});
         design["conductors"].push_back(Conductor(20, 10, 0, 10));
         return design;
       }(),
       kGrid},
      {"a conductor inside a collinear one", Alone({wire, Conductor(3.3, 0, 16.1, 0)}),
       Alone(json::array({wire}))},
      {"partially overlapping collinear pieces", GridAsConductors({{0, 12}, {8, 20}}), kGrid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GroundingAnalysis a = Analyse(Read(c.design));
    const GroundingAnalysis single = Analyse(Read(c.standsFor));
    EXPECT_EQ(a.segments, single.segments);
    EXPECT_NEAR(a.resistance, single.resistance, 0.005 * single.resistance);
    EXPECT_NEAR(a.maxTouch, single.maxTouch, 0.005 * single.maxTouch);
    EXPECT_NEAR(a.maxStep, single.maxStep, 0.005 * single.maxStep);
    ASSERT_EQ(a.points.size(), single.points.size());
    for (size_t i = 0; i < a.points.size(); ++i)
      EXPECT_NEAR(a.points[i].touch, single.points[i].touch, 0.005 * single.points[i].touch);
  }
}

TEST(OverlappingPieces, ConductorsTooThickForTheAnalysisAreRefused) {
  // 15 m thick on 10 m meshes, at 0.5 m and at 8 m.
  json thickGrid = kGrid;
  thickGrid["grid"]["diameter_m"] = 15;
  GroundingDesign design;
  std::string error;
  EXPECT_FALSE(ReadGroundingDesign(thickGrid.dump(), design, error));
  EXPECT_EQ(error,
            "grid.diameter_m: more than twice the conductor's depth of 0.5 m: it would reach out "
            "of the ground");
  thickGrid["grid"]["depth_m"] = 8;
  ASSERT_TRUE(ReadGroundingDesign(thickGrid.dump(), design, error)) << error;
  EXPECT_EQ(BondingProblem(design),
            "grid.x_m[1]: 15 m thick, more than its 10 m distance from grid.x_m[0]");
}

}  // namespace
