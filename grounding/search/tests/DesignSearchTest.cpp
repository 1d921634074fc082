// The search against an exhaustive sweep of a small family, and on the site
// of IEEE Std 80-2013 Annex B against its example 2.
#include <gtest/gtest.h>

#include <limits>

#include "CandidateDesign.h"
#include "CandidateJudgement.h"
#include "DesignAssessment.h"
#include "DesignReader.h"
#include "DesignSearch.h"

namespace {

DesignSearchProblem ReadOrFail(const std::string& text) {
  DesignSearchProblem problem;
  EXPECT_EQ(ReadDesignSearch(nlohmann::json::parse(text), nullptr, problem), "");
  return problem;
}

// A member analysed as `ground` analyses its design, and judged.
SearchCandidate Assessed(const DesignSearchProblem& problem, const SearchChoice& choice) {
  SearchCandidate candidate{};
  candidate.choice = choice;
  candidate.design = CandidateDesign(problem.base, choice);
  std::string error;
  EXPECT_TRUE(ReadDesignDocument(candidate.design, candidate.read, error)) << error;
  candidate.cost = CostOf(candidate.read, problem.cost);
  std::vector<Segment> segments;
  EXPECT_EQ(ProblemBeforeAnalysis(candidate.read, segments), "");
  candidate.results = AssessDesign(candidate.read, segments, kDefaultMostIterations);
  JudgeCandidate(candidate, problem.bodyWeightKg);
  return candidate;
}

// A 20 m x 20 m yard in 200 ohm-m: 2 to 5 meshes each way, no rods or
// perimeter rods of 2 m or 4 m: 48 designs.
const char kSmallFamily[] = R"({
  "soil": {"layers": [{"rho_ohm_m": 200}]},
  "grid": {"size_m": [20, 20], "spacing_m": 5, "depth_m": 0.5, "diameter_m": 0.01},
  "rod_pattern": {"where": "perimeter", "spacing_m": 10, "length_m": 2, "diameter_m": 0.016},
  "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.1},
  "fault": {"grid_current_a": 800, "duration_s": 0.5},
  "search": {"spacing_m": [4, 10], "rod_pattern": ["none", "perimeter"],
             "rod_length_m": [2, 4], "rod_length_step_m": 2},
  "cost": {"rod_each": 5}})";

// A 60 m x 40 m yard in two layers, 3 to 7 meshes along x and 2 to 5 along
// y, 6 m rods at most 20 m apart around the edge: 20 designs. A line more
// can take rods away here (lines 12 m apart have a rod at each crossing of
// the long edges, lines 10 m apart at every other), so more lines
// are not always stronger.
const char kFewerRodsWithMoreLines[] = R"({
  "soil": {"layers": [{"rho_ohm_m": 345.9, "thickness_m": 1.827}, {"rho_ohm_m": 59.67}]},
  "grid": {"size_m": [60, 40], "depth_m": 0.5, "diameter_m": 0.0105},
  "rod_pattern": {"where": "perimeter", "spacing_m": 20, "length_m": 6, "diameter_m": 0.0159},
  "surface_layer": {"rho_ohm_m": 3000, "thickness_m": 0.1},
  "fault": {"grid_current_a": 2500, "duration_s": 0.5, "x_over_r": 15, "frequency_hz": 60},
  "search": {"spacing_m": [8, 20]},
  "cost": {"rod_each": 20}})";

class ExhaustiveSweepTest : public testing::TestWithParam<const char*> {};

TEST_P(ExhaustiveSweepTest, TheWinnerIsTheCheapestSafeMemberOfAnExhaustiveSweep) {
  const DesignSearchProblem problem = ReadOrFail(GetParam());
  const int size = static_cast<int>(problem.family.size());
  const SearchCandidate* cheapest = nullptr;
  std::vector<SearchCandidate> all;
  all.reserve(problem.family.size());
  int safe = 0;
  for (const SearchChoice& choice : problem.family) {
    all.push_back(Assessed(problem, choice));
    const SearchCandidate& c = all.back();
    safe += c.safe;
    if (c.safe && (!cheapest || c.cost < cheapest->cost)) cheapest = &c;
  }
  // The family holds both, or the comparison shows nothing.
  ASSERT_GT(safe, 0);
  ASSERT_LT(safe, size);
  int reported = 0;
  const DesignSearchOutcome outcome =
      SearchDesigns(problem, 3, [&](const SearchProgress& p) { reported = p.analysed; });
  ASSERT_FALSE(outcome.safest.empty());
  const SearchCandidate& winner = outcome.safest[0];
  EXPECT_EQ(winner.cost, cheapest->cost);
  EXPECT_EQ(winner.design, cheapest->design);
  EXPECT_EQ(winner.results.numerical.maxTouch, cheapest->results.numerical.maxTouch);
  EXPECT_TRUE(winner.safe);
  EXPECT_LE(winner.worstExcess, 0);
  // Its design is a file the design reader takes as it is, soil and all.
  GroundingDesign reread;
  std::string error;
  EXPECT_TRUE(ReadDesignDocument(winner.design, reread, error)) << error;
  EXPECT_FALSE(winner.design.contains("search") || winner.design.contains("cost"));
  std::vector<double> resistivities;
  for (const nlohmann::json& layer : problem.base["soil"]["layers"])
    resistivities.push_back(layer["rho_ohm_m"]);
  EXPECT_EQ(reread.soil->resistivity, resistivities);
  // The runners-up in rising cost, each safe.
  for (size_t i = 1; i < outcome.safest.size(); ++i) {
    EXPECT_TRUE(outcome.safest[i].safe);
    EXPECT_GE(outcome.safest[i].cost, outcome.safest[i - 1].cost);
  }
  EXPECT_EQ(outcome.familySize, size);
  EXPECT_EQ(reported, outcome.candidatesAnalysed);
  EXPECT_LT(outcome.candidatesAnalysed, size);  // members passed over unanalysed
}

INSTANTIATE_TEST_SUITE_P(Families, ExhaustiveSweepTest,
                         testing::Values(kSmallFamily, kFewerRodsWithMoreLines));

TEST(DesignSearchTest, WithNoMemberSafeTheClosestIsTheOneThatMissesByTheLeastShare) {
  std::string text = kSmallFamily;
  text.replace(text.find("800"), 3, "90000");
  const DesignSearchProblem problem = ReadOrFail(text);
  const DesignSearchOutcome outcome = SearchDesigns(problem, 5, {});
  EXPECT_TRUE(outcome.safest.empty());
  ASSERT_TRUE(outcome.closest);
  EXPECT_FALSE(outcome.closest->safe);
  EXPECT_GT(outcome.closest->worstExcess, 0);
  EXPECT_GT(outcome.closest->worstExcessShare, 0);
  // The strongest member, which nothing passes over, is analysed: the
  // closest misses by no more than it.
  const SearchCandidate strongest = Assessed(problem, problem.family.back());
  EXPECT_FALSE(strongest.safe);
  EXPECT_LE(outcome.closest->worstExcessShare, strongest.worstExcessShare);
}

// IEEE Std 80-2013 Annex B: 70 m x 70 m at 0.5 m of 10 mm conductor in
// 400 ohm-m under 0.102 m of 2500 ohm-m rock, 1908 A for 0.5 s. Example 2
// is 11 lines each way with twenty 7.5 m rods on the perimeter.
const char kAnnexB[] = R"({
  "soil": {"layers": [{"rho_ohm_m": 400}]},
  "grid": {"size_m": [70, 70], "lines": [11, 11], "depth_m": 0.5, "diameter_m": 0.01},
  "rod_pattern": {"where": "perimeter", "spacing_m": 14, "length_m": 7.5, "diameter_m": 0.02},
  "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.102},
  "fault": {"grid_current_a": 1908, "duration_s": 0.5})";

TEST(DesignSearchTest, OnAnnexBsSiteTheWinnerIsSafeAndCostsNoMoreThanExample2) {
  const DesignSearchProblem example2 = ReadOrFail(std::string(kAnnexB) + "}");
  const SearchCandidate given = Assessed(example2, example2.family[0]);
  const DesignSearchProblem problem = ReadOrFail(std::string(kAnnexB) + R"(,
    "search": {"spacing_m": [7, 14], "rod_pattern": ["none", "corners", "perimeter"],
               "rod_length_m": [5, 10], "rod_length_step_m": 2.5}})");
  const DesignSearchOutcome outcome = SearchDesigns(problem, 1, {});
  ASSERT_EQ(outcome.safest.size(), 1u);
  const SearchCandidate& winner = outcome.safest[0];
  EXPECT_TRUE(winner.safe);
  EXPECT_LE(winner.cost, given.cost);
  // The winner analysed afresh is safe: the search judged it as `ground` does.
  EXPECT_TRUE(Assessed(problem, winner.choice).safe);
}

}  // namespace
