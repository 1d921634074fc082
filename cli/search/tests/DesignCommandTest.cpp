// The design command as a whole on a family of eight small grids: the text
// and JSON reports' shapes, the winner's design file analysed by ground to
// the same figures, the map, no safe design (exit 6) and the usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DesignReader.h"
#include "ExitCodes.h"
#include "FolderTest.h"
#include "ToolRun.h"

namespace {

using nlohmann::json;

// A 20 m square yard under rock: 2 or 3 lines each way, with no rods or
// with 3 m rods at the corners, 8 candidates.
json SmallSearch(double gridCurrent) {
  json search = json::parse(R"({
    "soil": {"layers": [{"rho_ohm_m": 100}]},
    "grid": {"size_m": [20, 20], "depth_m": 0.5, "diameter_m": 0.01},
    "rod_pattern": {"where": "corners", "length_m": 3, "diameter_m": 0.0159},
    "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.1},
    "fault": {"duration_s": 0.5},
    "search": {"spacing_m": [10, 20], "rod_pattern": ["none", "corners"]},
    "cost": {"conductor_per_m": 1, "rod_per_m": 1.5}})");
  search["fault"]["grid_current_a"] = gridCurrent;
  return search;
}

constexpr double kSomeSafe = 700;     // amperes: five of the eight are safe
constexpr double kNoneSafe = 100000;  // amperes: none is

// A folder of its own for the files of one test, removed afterwards.
class DesignCommandTest : public FolderTest {
 protected:
  DesignCommandTest() : FolderTest("terrax-design-") {}
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(DesignCommandTest, TheTextReportGivesTheWinnerThenTheRunnersUp) {
  const ToolOutcome outcome = RunTool({"design", "-", "--top", "2"}, SmallSearch(kSomeSafe).dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  EXPECT_EQ(outcome.error, "");
  const std::vector<std::string> lines = Lines(outcome.output);
  ASSERT_EQ(lines.size(), 14u) << outcome.output;
  EXPECT_EQ(lines[0], "Cheapest safe design for 70 kg (7 analysed of a family of 8):");
  EXPECT_EQ(lines[1].rfind("  cost ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("  grid: ", 0), 0u);
  EXPECT_EQ(lines[3], "  edge lines: none");
  EXPECT_EQ(lines[4].rfind("  rods: ", 0), 0u);
  EXPECT_EQ(lines[5].rfind("  resistance ", 0), 0u);
  EXPECT_EQ(lines[6].rfind("  the largest touch voltage ", 0), 0u);
  EXPECT_NE(lines[6].find(" V, within the tolerable "), std::string::npos);
  EXPECT_EQ(lines[7].rfind("  the largest step voltage ", 0), 0u);
  EXPECT_EQ(lines[8].rfind("  Verdict: safe for people of 70 kg", 0), 0u) << lines[8];
  EXPECT_EQ(lines[10], "Runners-up (touch and step as shares of their limits):");
  EXPECT_EQ(lines[11].substr(0, 12), "    rank    ");
  EXPECT_EQ(lines[12].substr(0, 8), "       2");
}

TEST_F(DesignCommandTest, TopChoosesHowManyRunnersUpAreListed) {
  const std::string search = SmallSearch(kSomeSafe).dump();
  const ToolOutcome none = RunTool({"design", "-", "--top", "0"}, search);
  ASSERT_EQ(none.exitCode, kExitDone) << none.error;
  EXPECT_EQ(none.output.find("Runners-up"), std::string::npos);
  EXPECT_EQ(
      json::parse(RunTool({"design", "-", "--json", "--top", "0"}, search).output)["runners_up"],
      json::array());
}

TEST_F(DesignCommandTest, TheJsonReportHoldsTheWinnerAsGroundReportsIt) {
  const ToolOutcome outcome = RunTool({"design", "-", "--json"}, SmallSearch(kSomeSafe).dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const json& winner = report["winner"];
  for (const char* key : {"design", "cost", "numerical", "verdict"})
    EXPECT_TRUE(winner.contains(key)) << key;
  EXPECT_EQ(winner["verdict"]["touch_70kg_ok"], true);
  EXPECT_EQ(winner["verdict"]["step_70kg_ok"], true);
  EXPECT_EQ(report["candidates_analysed"], 8);
  EXPECT_EQ(report["family_size"], 8);
  EXPECT_FALSE(report.contains("closest"));
  // The runners-up cost no less than the winner, in rising cost.
  double cost = winner["cost"];
  ASSERT_FALSE(report["runners_up"].empty());
  for (const json& runnerUp : report["runners_up"]) {
    EXPECT_GE(runnerUp["cost"].get<double>(), cost);
    cost = runnerUp["cost"];
  }
}

TEST_F(DesignCommandTest, TheWinnersFileIsADesignGroundAnalysesToTheSameFigures) {
  const std::string out = File("winner.json"), map = File("winner.svg");
  const ToolOutcome outcome =
      RunTool({"design", "-", "--json", "--out", out.c_str(), "--map", map.c_str()},
              SmallSearch(kSomeSafe).dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json winner = json::parse(outcome.output)["winner"];
  const std::string written = Read(out);
  EXPECT_EQ(written, winner["design"].dump(2) + "\n");
  GroundingDesign design;
  std::string error;
  EXPECT_TRUE(ReadDesignForAnalysis(written, design, error)) << error;
  const ToolOutcome ground = RunTool({"ground", out.c_str(), "--json"});
  ASSERT_EQ(ground.exitCode, kExitDone) << ground.error;
  const json report = json::parse(ground.output);
  EXPECT_EQ(report["numerical"], winner["numerical"]);
  EXPECT_EQ(report["verdict"], winner["verdict"]);
  EXPECT_NE(Read(map).find("<svg "), std::string::npos);
}

TEST_F(DesignCommandTest, NoSafeDesignGivesTheClosestAndExitSix) {
  const std::string out = File("winner.json");
  const std::string search = SmallSearch(kNoneSafe).dump();
  const ToolOutcome text = RunTool({"design", "-", "--out", out.c_str()}, search);
  EXPECT_EQ(text.exitCode, kExitNoSafeDesign);
  EXPECT_EQ(text.error, "terrax-cli: no design of the family is safe: --out not written\n");
  EXPECT_EQ(
      text.output.rfind("No design of the family is safe for 70 kg (4 analysed of a family of "
                        "8). The closest misses by ",
                        0),
      0u)
      << text.output;
  EXPECT_FALSE(std::filesystem::exists(out));

  const ToolOutcome outcome = RunTool({"design", "-", "--json"}, search);
  EXPECT_EQ(outcome.exitCode, kExitNoSafeDesign);
  EXPECT_EQ(outcome.error, "terrax-cli: no design of the family is safe\n");
  const json report = json::parse(outcome.output);
  EXPECT_TRUE(report["winner"].is_null());
  const json& closest = report["closest"];
  EXPECT_GT(closest["misses_by_v"].get<double>(), 0);
  EXPECT_GT(closest["misses_by_share"].get<double>(), 0);
  EXPECT_TRUE(text.output.find(closest["worst"].get<std::string>()) != std::string::npos);
}

TEST_F(DesignCommandTest, UsageErrorsAreRefusedBeforeAnySearch) {
  const std::string search = SmallSearch(kSomeSafe).dump();
  const struct {
    std::vector<const char*> arguments;
    std::string error;
  } cases[] = {
      {{"design", "-", "--station", "North"},
       "terrax-cli: --station chooses a sounding of --soil, which is not given\n"},
      {{"design", "-", "--soil", "-"},
       "terrax-cli: SEARCH and --soil cannot both be standard input\n"},
      {{"design", "-", "--out", ""},
       "terrax-cli: --out: the file's name is empty (terrax-cli design --help)\n"},
      {{"design", "-", "--top", "-1"},
       "terrax-cli: --top: Value -1 not in range 0 to 1000 (terrax-cli design --help)\n"},
      {{"design"}, "terrax-cli: SEARCH is required (terrax-cli design --help)\n"},
  };
  for (const auto& c : cases) ExpectRefusal(c.arguments, search, kExitUsage, c.error);
}

}  // namespace
