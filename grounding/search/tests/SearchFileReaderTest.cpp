// The search file's keys: the family they make, each member a design the
// design reader takes as it is, and the refusals.
#include <gtest/gtest.h>

#include "CandidateDesign.h"
#include "DesignFamily.h"
#include "DesignReader.h"
#include "DesignSearch.h"

namespace {

// 20 m x 12 m, 0.5 m deep, its own lines 5 m apart, perimeter rods at most
// 10 m apart.
nlohmann::json Site(const std::string& more = "") {
  // `more` is spliced before the final brace, so it must begin with a comma. The design's own rods
  // are at the corners and have no spacing_m.
  return nlohmann::json::parse(
      R"({"soil": {"layers": [{"rho_ohm_m": 100}]},
          "grid": {"size_m": [20, 12], "spacing_m": 5, "depth_m": 0.5, "diameter_m": 0.01},
          "rod_pattern": {"where": "corners", "length_m": 3, "diameter_m": 0.016},
          "fault": {"grid_current_a": 1000, "duration_s": 0.5})" +
      more + "}");
}

// A refusal records a test failure but still returns the problem.
DesignSearchProblem ReadOrFail(const nlohmann::json& document) {
  DesignSearchProblem problem;
  EXPECT_EQ(ReadDesignSearch(document, nullptr, problem), "");
  return problem;
}

TEST(SearchFileReaderTest, LinesAndRodLengthsSpanTheirRanges) {
  // 4 lines would be 23.3 m apart, over 20, and 25 lines about 2.92 m, under 3, so the counts stop
  // at 5 and 24.
  EXPECT_EQ(LineCountsWithin(70, 3, 20),
            (std::vector<int>{5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
  EXPECT_EQ(LineCountsWithin(70, 7, 7), std::vector<int>{11});
  EXPECT_EQ(LineCountsWithin(70, 40, 60), std::vector<int>{});
  // The last step is cut short to end on the most, 4.2.
  EXPECT_EQ(StepsFromTo(3, 4.2, 0.5), (std::vector<double>{3, 3.5, 4, 4.2}));
  EXPECT_EQ(StepsFromTo(6, 6, 0.5), std::vector<double>{6});
  // 3 to 12 by 0.5 is 18 steps, so 19 lengths.
  EXPECT_EQ(StepsFromTo(3, 12, 0.5).size(), 19u);
}

TEST(SearchFileReaderTest, KeysLeftOutKeepTheDesignsOwn) {
  // With no search key the family is the single design as given.
  const DesignSearchProblem problem = ReadOrFail(Site());
  ASSERT_EQ(problem.family.size(), 1u);
  const SearchChoice& own = problem.family[0];
  EXPECT_EQ(own.linesX, 5);
  EXPECT_EQ(own.linesY, 4);  // 12 m in meshes of at most 5 m
  EXPECT_EQ(own.rodPattern, "corners");
  EXPECT_EQ(own.rodLength_m, 3);
  EXPECT_EQ(own.depth_m, 0.5);
  EXPECT_EQ(problem.bodyWeightKg, 70);
  // No cost key leaves the default of 1.5 per metre of rod.
  EXPECT_EQ(problem.cost.rodPerM, 1.5);
  EXPECT_FALSE(problem.base.contains("search"));
}

TEST(SearchFileReaderTest, EveryMemberIsADesignTheReaderTakesAndCostsItsConductors) {
  nlohmann::json document = Site(R"(, "search": {"spacing_m": [4, 12],
      "rod_pattern": ["none", "corners", "perimeter", "all-crossings"],
      "rod_length_m": [2, 3], "depth_m": [0.5, 0.8], "edge_offsets_m": [[], [1]],
      "body_weight_kg": 50},
      "cost": {"conductor_per_m": 2, "rod_per_m": 3, "rod_each": 10})");
  // Perimeter members need the most between rods, which is set on the design's own pattern.
  document["rod_pattern"]["spacing_m"] = 10;
  const DesignSearchProblem problem = ReadOrFail(document);
  // x: 2 to 5 meshes of 20 m; y: 1 to 3 of 12 m; rods: none or 3 patterns of 3 lengths
  // (2, 2.5 and 3 m); 2 depths; 2 edge offsets.
  EXPECT_EQ(problem.family.size(), 4u * 3 * 10 * 2 * 2);
  EXPECT_EQ(problem.bodyWeightKg, 50);
  for (const SearchChoice& choice : problem.family) {
    GroundingDesign design;
    std::string error;
    ASSERT_TRUE(ReadDesignDocument(CandidateDesign(problem.base, choice), design, error)) << error;
    // Each edge offset adds one line inside each of the two edges, both ways.
    const int offsetLines = 2 * static_cast<int>(choice.edgeOffsets_m.size());
    const int linesX = choice.linesX + offsetLines, linesY = choice.linesY + offsetLines;
    int rods = 0;
    if (choice.rodPattern == "corners") rods = 4;
    if (choice.rodPattern == "all-crossings") rods = linesX * linesY;
    // A rod is a conductor whose ends share x and y, so only a vertical conductor is counted.
    if (choice.rodPattern == "perimeter") {
      int rodsCounted = 0;
      for (const GroundConductor& c : design.conductors)
        rodsCounted += c.from.x == c.to.x && c.from.y == c.to.y;
      rods = rodsCounted;
      EXPECT_GE(rods, 4);
    }
    // Lines counted along x run 12 m each, parallel to y, and lines counted along y run 20 m.
    // rock_per_m2 stays 0, so only conductor and rods cost.
    const double conductor = linesX * 12.0 + linesY * 20.0;
    EXPECT_NEAR(CostOf(design, problem.cost), 2 * conductor + rods * (3 * choice.rodLength_m + 10),
                1e-9);
  }
}

TEST(SearchFileReaderTest, PerimeterRodsStandAtEveryEdgeCrossingWhereLinesLieFartherApart) {
  nlohmann::json document = Site(R"(, "search": {"rod_pattern": ["perimeter"]})");
  // With 4 m less than every mesh, each crossing on the edge carries a rod.
  document["rod_pattern"]["spacing_m"] = 4;  // less than the 5 m meshes
  const DesignSearchProblem problem = ReadOrFail(document);
  GroundingDesign design;
  std::string error;
  ASSERT_TRUE(ReadDesignDocument(CandidateDesign(problem.base, problem.family[0]), design, error))
      << error;
  int rods = 0;
  for (const GroundConductor& c : design.conductors)
    rods += c.from.x == c.to.x && c.from.y == c.to.y;
  // The 5 lines along x meet both long edges (10 rods), and the 2 inner lines along y meet both
  // short edges (4), with each corner counted once.
  EXPECT_EQ(rods, 2 * 5 + 2 * 2);  // every crossing of the 5 x 4 lines' edges
}

TEST(SearchFileReaderTest, BadKeysAreRefusedNamingThem) {
  // Refusals are compared by prefix, so an entry such as "search.depth_m: " checks only the key it
  // names.
  const std::pair<std::string, std::string> cases[] = {
      {R"("search": {"spacings_m": [1, 2]})", "search.spacings_m: unknown key"},
      {R"("search": {"spacing_m": [5]})", "search.spacing_m: must list at least 2 items"},
      {R"("search": {"spacing_m": [5, 6, 7]})", "search.spacing_m: must be [least, most]"},
      {R"("search": {"spacing_m": [6, 5]})",
       "search.spacing_m[1]: must be no less than the least, 6 m"},
      {R"("search": {"spacing_m": [0, 5]})", "search.spacing_m[0]: must be a positive number"},
      {R"("search": {"spacing_m": [13, 19]})",
       "search.spacing_m: no whole number of lines spans grid.size_m[0], 20 m, at a spacing "
       "within 13 .. 19 m"},
      {R"("search": {"rod_pattern": ["edges"]})",
       "search.rod_pattern[0]: must be \"none\", \"corners\", \"perimeter\" or \"all-crossings\""},
      {R"("search": {"rod_pattern": ["none", "none"]})",
       "search.rod_pattern[1]: appears twice in the list"},
      {R"("search": {"rod_pattern": ["perimeter"]})",
       "rod_pattern.spacing_m: missing (the most between perimeter rods)"},
      {R"("search": {"rod_length_step_m": 1})", "search.rod_length_step_m: only with rod_length_m"},
      {R"("search": {"rod_pattern": ["none"], "rod_length_m": [2, 3]})",
       "search.rod_length_m: no rods to lengthen: the family places none"},
      {R"("search": {"rod_length_m": [2, 3], "rod_length_step_m": -1})",
       "search.rod_length_step_m: must be a positive number"},
      {R"("search": {"depth_m": []})", "search.depth_m: "},
      {R"("search": {"depth_m": [0.5, 0.5]})", "search.depth_m[1]: appears twice in the list"},
      {R"("search": {"depth_m": [0.001]})", "grid.diameter_m: "},
      {R"("search": {"edge_offsets_m": [[1, 6]]})",
       "search.edge_offsets_m[0][1]: must be less than half the grid's shorter side, 6 m"},
      {R"("search": {"body_weight_kg": 60})", "search.body_weight_kg: must be 50 or 70"},
      {R"("cost": {"copper_per_m": 1})", "cost.copper_per_m: unknown key"},
      {R"("cost": {"rod_each": -1})", "cost.rod_each: must lie within 0 .. 1e9"},
      {R"("cost": {"conductor_per_ft": 1})",
       "cost.conductor_per_ft: give costs per metre (the _per_m keys)"},
      {R"("search": {"spacing_m": [0.001, 20]})",
       "search: makes a family of 240000000 designs, more than 100000"},
  };
  for (const auto& [keys, refusal] : cases) {
    DesignSearchProblem problem;
    // Site's `more` must begin with a comma, so each case is prefixed with one.
    const std::string error = ReadDesignSearch(Site(", " + keys), nullptr, problem);
    EXPECT_EQ(error.substr(0, refusal.size()), refusal) << keys << " -> " << error;
  }
}

TEST(SearchFileReaderTest, AGridByItsLinesOrASoilMissingIsRefused) {
  nlohmann::json listed = Site();
  // A grid given by coordinate lists has no size_m for the search to space lines over.
  listed["grid"] = {{"x_m", {0, 20}}, {"y_m", {0, 12}}, {"depth_m", 0.5}, {"diameter_m", 0.01}};
  DesignSearchProblem problem;
  EXPECT_EQ(ReadDesignSearch(listed, nullptr, problem),
            "grid: needs its outline, size_m, for a search to space its lines over");
  nlohmann::json soilless = Site();
  soilless.erase("soil");
  EXPECT_EQ(ReadDesignSearch(soilless, nullptr, problem),
            "soil: missing (give it here or with --soil)");
  // Two resistivities and one thickness: the thickness belongs to the top layer, and the bottom
  // layer has none.
  const LayeredEarth twoLayers{{300, 100}, {6.096}};
  EXPECT_EQ(ReadDesignSearch(soilless, &twoLayers, problem), "");
  // The option's soil is written into the base in the design file's form.
  EXPECT_EQ(problem.base["soil"]["layers"][0]["thickness_m"], 6.096);
}

}  // namespace
