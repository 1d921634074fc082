// The ground command as a whole: the Annex B design through the JSON report,
// the soil taken from invert's output, every refusal with its exit code and
// one message, the size refused first, and the map written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnalysisSize.h"
#include "CurrentSplit.h"
#include "EscapedText.h"
#include "ExitCodes.h"
#include "FolderTest.h"
#include "GroundingAnalysis.h"
#include "Ieee80Assessment.h"
#include "ShockLimits.h"
#include "ShortestNumber.h"
#include "ToolRun.h"

namespace {

using nlohmann::json;

// IEEE Std 80-2013 Annex B example 2: the 70 m grid of 7 m meshes with twenty
// 7.5 m rods on its perimeter, 400 ohm-m under 0.102 m of 2500 ohm-m rock.
json AnnexBDesign() {
  json design = json::parse(R"({
    "soil": {"layers": [{"rho_ohm_m": 400}]},
    "grid": {"x_m": [0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70],
             "y_m": [0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70], "depth_m": 0.5, "diameter_m": 0.01},
    "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.102},
    "fault": {"grid_current_a": 1908, "duration_s": 0.5},
    "points_m": [[3.5, 3.5]]})");
  for (int i = 0; i < 10; i += 2)
    for (const auto& [x, y] : {std::pair<double, double>{7.0 * i, 0},
                               {70, 7.0 * i},
                               {70 - 7.0 * i, 70},
                               {0, 70 - 7.0 * i}})
      design["rods"].push_back({{"x_m", x}, {"y_m", y}, {"length_m", 7.5}, {"diameter_m", 0.0159}});
  return design;
}

// A small grid of four meshes with a rod at a corner, for the tests that
// are not about the figures.
json SmallDesign() {
  json design = AnnexBDesign();
  design["grid"]["x_m"] = design["grid"]["y_m"] = {0, 7, 14};
  design["rods"] = json::parse(R"([{"x_m": 0, "y_m": 0, "length_m": 7.5, "diameter_m": 0.0159}])");
  return design;
}

// A file's name as messages show it: escaped, as all user text is.
std::string Escaped(const std::string& name) {
  std::string escaped;
  AppendEscaped(name, escaped);
  return escaped;
}

// A folder of its own for the files of one test, removed afterwards.
class GroundCommandTest : public FolderTest {
 protected:
  GroundCommandTest() : FolderTest("terrax-ground-") {}
};

TEST_F(GroundCommandTest, TheAnnexBDesignInJson) {
  // A command run before it with fewer digits leaves this one's numbers exact.
  ASSERT_EQ(RunTool({"apparent", "-", "--digits", "3"}, "a,r\n1,1.5\n").exitCode, kExitDone);
  const ToolOutcome outcome = RunTool({"ground", "-", "--json"}, AnnexBDesign().dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const ShockLimits limits = ShockLimitsOf(400, SurfaceLayer{2500, 0.102}, 0.5);
  EXPECT_EQ(report["limits"]["cs"], limits.cs);
  EXPECT_EQ(report["limits"]["touch_70kg_v"], limits.touch70kg);
  EXPECT_EQ(report["limits"]["step_50kg_v"], limits.step50kg);
  const json& ieee80 = report["ieee80"];
  EXPECT_EQ(ieee80["applicable"], true);
  EXPECT_EQ(
      ieee80["reason"],
      "uniform soil and one regular grid of 10 x 10 meshes, with 20 rods (some on its perimeter)");
  EXPECT_EQ(ieee80["n"], 11);
  EXPECT_EQ(ieee80["kii"], 1);
  EXPECT_EQ(ieee80["ls_m"], 1282.5);
  EXPECT_EQ(ieee80["resistance_ohm"], 2.7526397936681568);
  EXPECT_EQ(ieee80["gpr_v"], 1908 * 2.7526397936681568);
  EXPECT_EQ(ieee80["decrement_factor"], 1);
  // The numerical analysis of the same grid: its resistance within 15 % below
  // Sverak's (a formula on the safe side),
  // the GPR from the grid current, touch voltages below the GPR, and the
  // verdict from the limits above.
  const json& numerical = report["numerical"];
  const double resistance = numerical["resistance_ohm"];
  EXPECT_GT(resistance, 0.85 * 2.7526397936681568);
  EXPECT_LT(resistance, 2.7526397936681568);
  EXPECT_DOUBLE_EQ(numerical["gpr_v"].get<double>(), 1908 * resistance);
  EXPECT_GT(numerical["segments"].get<int>(), 0);
  const double maxTouch = numerical["max_touch_v"];
  EXPECT_GT(maxTouch, 0);
  EXPECT_LT(maxTouch, numerical["gpr_v"].get<double>());
  EXPECT_EQ(numerical["max_step_at_m"].size(), 2u);
  ASSERT_EQ(numerical["points"].size(), 1u);
  const json& point = numerical["points"][0];
  EXPECT_EQ(point["x_m"], 3.5);
  EXPECT_DOUBLE_EQ(point["touch_v"].get<double>(),
                   numerical["gpr_v"].get<double>() - point["potential_v"].get<double>());
  EXPECT_EQ(point["touch_50kg_ok"], point["touch_v"].get<double>() <= limits.touch50kg);
  EXPECT_EQ(point["touch_70kg_ok"], point["touch_v"].get<double>() <= limits.touch70kg);
  EXPECT_EQ(report["verdict"]["touch_50kg_ok"],
            maxTouch <= limits.touch50kg && point["touch_v"].get<double>() <= limits.touch50kg);
  EXPECT_GT(numerical["iterations"].get<int>(), 1);
  EXPECT_FALSE(report.contains("limits_bare_soil"));
  EXPECT_FALSE(numerical.contains("max_step_off_rock_v"));
  EXPECT_EQ(report["verdict"]["step_70kg_ok"],
            numerical["max_step_v"].get<double>() <= limits.step70kg);
}

TEST_F(GroundCommandTest, FromTheFieldSheetToTheVerdict) {
  const ToolOutcome inverted = RunTool({"invert", TERRAX_EXAMPLES_DIR "/wenner-feet.csv", "--unit",
                                        "ft", "--layers", "auto", "--json"});
  ASSERT_EQ(inverted.exitCode, kExitDone) << inverted.error;
  const std::string soil = File("soil.json", inverted.output);
  const ToolOutcome report =
      RunTool({"ground", TERRAX_EXAMPLES_DIR "/substation-design.json", "--soil", soil.c_str()});
  ASSERT_EQ(report.exitCode, kExitDone) << report.error;
  EXPECT_NE(report.output.find("IEEE 80 equations: not applicable: the soil has 2 layers"),
            std::string::npos);
  // Its point at (-1, -1) m, outside the grid, is above both touch limits.
  EXPECT_NE(report.output.find("\nVerdict: not safe: the worst is the touch voltage at (-1, -1) "
                               "m, 1081 V, above the tolerable 699.6 V for 50 kg and above "
                               "946.9 V for 70 kg; "),
            std::string::npos)
      << report.output;
}

TEST_F(GroundCommandTest, TheSoilOfAStationReplacesTheDesigns) {
  const std::string soil = File(
      "soil.json",
      R"({"soundings":[{"station":"S1","layers":[{"rho_ohm_m":50}]},)"
      R"({"station":"S2","layers":[{"rho_ohm_m":300,"thickness_m":6.096},{"rho_ohm_m":100}]}]})");
  json design = SmallDesign();
  design["fault"]["x_over_r"] = 10;
  const ToolOutcome outcome =
      RunTool({"ground", "-", "--soil", soil.c_str(), "--station", "S2", "--json"}, design.dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  EXPECT_EQ(report["ieee80"]["applicable"], false);
  EXPECT_TRUE(report["ieee80"]["km"].is_null());
  EXPECT_EQ(report["ieee80"]["decrement_factor"], 1.0261830478512586);
  // The decrement factor multiplies the current the analysis carries.
  EXPECT_DOUBLE_EQ(report["numerical"]["gpr_v"].get<double>(),
                   1908 * 1.0261830478512586 * report["numerical"]["resistance_ohm"].get<double>());
  // Cs takes the top layer of the station's soil.
  EXPECT_EQ(report["limits"]["cs"], ShockLimitsOf(300, SurfaceLayer{2500, 0.102}, 0.5).cs);
}

TEST_F(GroundCommandTest, EachRefusalIsOneLineAndNothingElse) {
  json badRod = AnnexBDesign();
  badRod["rods"][3]["length_m"] = 0;
  json stray = AnnexBDesign();
  stray["rods"].push_back({{"x_m", 3}, {"y_m", 3}, {"length_m", 3}, {"diameter_m", 0.0159}});
  json noSoil = AnnexBDesign();
  noSoil.erase("soil");
  json thickGrid = SmallDesign();
  thickGrid.erase("rods");
  thickGrid["grid"]["depth_m"] = 5;
  thickGrid["grid"]["diameter_m"] = 8;
  const std::string design = File("design.json", badRod.dump());
  const std::string strayDesign = File("stray.json", stray.dump());
  const std::string soilList = File("soil.json", R"({"soundings":[{"station":"A","layers":[]}]})");
  const std::string missing = File("missing.json");
  const std::string map = File("map.svg");
  struct Case {
    std::vector<const char*> arguments;
    std::string input;
    int exitCode;
    std::string error;
  };
  const Case cases[] = {
      {{"ground", design.c_str()},
       "",
       kExitBadInput,
       Escaped(design) + ": rods[3].length_m: must be a positive number"},
      {{"ground", strayDesign.c_str(), "--map", map.c_str()},
       "",
       kExitBadInput,
       Escaped(strayDesign) + ": rods[20]: touches none of the other conductors"},
      {{"ground", "-"},
       thickGrid.dump(),
       kExitBadInput,
       "standard input: grid.x_m[1]: 8 m thick, more than its 7 m distance from grid.x_m[0]"},
      {{"ground", "-"},
       noSoil.dump(),
       kExitBadInput,
       "standard input: soil: missing (give it here or with --soil)"},
      {{"ground", "-"},
       "{\"grid\": [",
       kExitBadInput,
       "standard input: not JSON: line 1, column 11: syntax error while parsing value - "
       "unexpected end of input; expected '[', '{', or a literal"},
      {{"ground", "-", "--soil", soilList.c_str()},
       AnnexBDesign().dump(),
       kExitBadInput,
       Escaped(soilList) + ": soundings: several stations: choose one with --station"},
      {{"ground", "-", "--soil", soilList.c_str(), "--station", "A"},
       AnnexBDesign().dump(),
       kExitBadInput,
       Escaped(soilList) + ": soundings[0].layers: must list at least 1 item"},
      {{"ground", missing.c_str()},
       "",
       kExitReadFailed,
       "cannot read " + QuotedText(missing) + ": No such file or directory"},
      {{"ground", "-", "--station", "A"},
       AnnexBDesign().dump(),
       kExitUsage,
       "--station chooses a sounding of --soil, which is not given"},
      {{"ground", "-", "--soil", "-"},
       AnnexBDesign().dump(),
       kExitUsage,
       "DESIGN and --soil cannot both be standard input"},
      // An empty name is no file, not "no map" or "the design's own soil".
      {{"ground", "-", "--map", ""},
       AnnexBDesign().dump(),
       kExitUsage,
       "--map: the file's name is empty (terrax-cli ground --help)"},
      {{"ground", "-", "--soil", ""},
       AnnexBDesign().dump(),
       kExitUsage,
       "--soil: the file's name is empty (terrax-cli ground --help)"},
  };
  for (const Case& c : cases)
    ExpectRefusal(c.arguments, c.input, c.exitCode, "terrax-cli: " + c.error + "\n");
  EXPECT_FALSE(std::filesystem::exists(map));
}

// User text in a refusal (the design's name, its keys) is escaped and cut,
// however long.
TEST_F(GroundCommandTest, RefusalsEscapeAndCutUserText) {
  json badRod = SmallDesign();
  badRod["rods"][0]["length_m"] = 0;
  json longKey = SmallDesign();
  longKey["soil"][std::string(1000000, 'k')] = 1;
  json reversed = SmallDesign();
  reversed["soil"]["\xE2\x80\xAElayers"] = 1;
  ExpectRefusal({"ground", "-"}, longKey.dump(), kExitBadInput,
                "terrax-cli: standard input: soil['" + std::string(32, 'k') +
                    "...' (1000000 bytes)]: unknown key (known: layers)\n");
  ExpectRefusal({"ground", "-"}, reversed.dump(), kExitBadInput,
                "terrax-cli: standard input: soil['\\xE2\\x80\\xAElayers']: unknown key (known: "
                "layers)\n");
#ifndef _WIN32  // where a file's name may hold control bytes
  const std::string named = File("de\x1B[31m\nsign.json", badRod.dump());
  ExpectRefusal({"ground", named.c_str()}, "", kExitBadInput,
                "terrax-cli: " + (folder_ / "de\\x1B[31m\\nsign.json").string() +
                    ": rods[0].length_m: must be a positive number\n");
#endif
}

// Lists and objects nested deeper than any design needs are refused as the
// reader reaches the level, naming the file and the limit: 100000 of them
// cost nothing.
TEST_F(GroundCommandTest, NestingTooDeepIsRefusedAtOnce) {
  const std::string brackets(100000, '[');
  const std::string nested = File("nested.json", brackets);
  std::string tooDeep;
  for (int i = 0; i < 32; ++i) tooDeep += "[0]";
  tooDeep += ": lists and objects nested more than 32 levels deep\n";
  ExpectRefusal({"ground", "-"}, brackets, kExitBadInput, "terrax-cli: standard input: " + tooDeep);
  ExpectRefusal({"ground", nested.c_str()}, "", kExitBadInput,
                "terrax-cli: " + Escaped(nested) + ": " + tooDeep);
}

// The words after a refusal's estimate: the coupling it was made for and
// the limit.
std::string MemoryLimit(const char* coupling) {
  return std::string(" of memory with the ") + coupling + " coupling matrix, and at most " +
         ForPeople(kMostAnalysisBytes / 1e9) + " GB is possible\n";
}

TEST_F(GroundCommandTest, ADesignTooLargeIsRefusedBeforeAnythingElse) {
  // 20000 grid lines of 70 m, each making more than 28 segments (segments
  // being at most 2.5 m), and a stray rod that is not reported: the size
  // comes first.
  json design = AnnexBDesign();
  design["grid"]["x_m"] = json::array();
  for (int i = 0; i < 20000; ++i) design["grid"]["x_m"].push_back(i);
  design["rods"].push_back({{"x_m", 0.5}, {"y_m", 3}, {"length_m", 3}, {"diameter_m", 0.0159}});
  auto expectRefused = [&](const std::vector<const char*>& arguments, const char* coupling) {
    const ToolOutcome outcome = RunTool(arguments, design.dump());
    EXPECT_EQ(outcome.exitCode, kExitBadInput);
    EXPECT_EQ(outcome.output, "");
    const std::string start =
        "terrax-cli: standard input: too large for the analysis: its conductors make at least ";
    EXPECT_EQ(outcome.error.substr(0, start.size()), start);
    const std::string end = MemoryLimit(coupling);
    ASSERT_GT(outcome.error.size(), end.size());
    EXPECT_EQ(outcome.error.substr(outcome.error.size() - end.size()), end) << outcome.error;
  };
  expectRefused({"ground", "-"}, "compressed");
  // 2000 lines, some 65,000 segments, which the compressed coupling would
  // hold in about 1 GB: the dense matrix asked for is judged by its own 34 GB.
  json& lines = design["grid"]["x_m"];
  lines.erase(lines.begin() + 2000, lines.end());
  expectRefused({"ground", "-", "--solver", "dense"}, "dense");
}

TEST_F(GroundCommandTest, ASizeIsCountedFromTheLengthsAndTheExtentBeforeAnyWork) {
  // Designs that were cut or sampled until memory ran out, or whose count
  // overflowed: each refused with its size from the lengths and the extent.
  auto withConductors = [](const std::vector<std::pair<SurfacePoint, SurfacePoint>>& ends) {
    json design = json::parse(R"({"soil": {"layers": [{"rho_ohm_m": 100}]},
                                 "fault": {"grid_current_a": 1000, "duration_s": 0.5}})");
    for (const auto& [from, to] : ends)
      design["conductors"].push_back(
          {{"from_m", {from.x, from.y, 0.5}}, {"to_m", {to.x, to.y, 0.5}}, {"diameter_m", 0.01}});
    return design;
  };
  json grid = withConductors({});
  grid.erase("conductors");
  grid["grid"] = {
      {"x_m", json::array()}, {"y_m", json::array()}, {"depth_m", 0.5}, {"diameter_m", 0.01}};
  for (int i = 0; i < 3000; ++i) grid["grid"]["x_m"].push_back(i), grid["grid"]["y_m"].push_back(i);
  const std::string limit = MemoryLimit("compressed");
  const std::pair<json, std::string> cases[] = {
      {grid,
       "conductors make at least 7212000 segments and its surface takes 36132121 samples, which "
       "would take about 254.3 GB" +
           limit},
      {withConductors({{{0, 0}, {1e6, 0}}}),
       "conductors make at least 400002 segments and its surface takes 26000169 samples, which "
       "would take about 9.685 GB" +
           limit},
      // Side by side, since copies on one line are merged into one conductor.
      {withConductors({{{0, 0}, {1e6, 0}}, {{0, 1}, {1e6, 1}}}),
       "conductors make at least 800004 segments and its surface takes 30000195 samples, which "
       "would take about 21.33 GB" +
           limit},
      {withConductors({{{0, 0}, {12000, 0}}, {{0, 0}, {0, 12000}}}),
       "conductors make at least 9604 segments and its surface takes 576624169 samples, which "
       "would take about 9.246 GB" +
           limit},
  };
  for (const auto& [design, size] : cases)
    ExpectRefusal({"ground", "-"}, design.dump(), kExitBadInput,
                  "terrax-cli: standard input: too large for the analysis: its " + size);
}

TEST_F(GroundCommandTest, ValuesWhoseResultsWouldNotBeFiniteAreRefusedAsTheyAreRead) {
  // Designs that printed nan, inf or a touch voltage of -1 V, or aborted, in
  // a layered soil: each refused naming the value, with nothing on standard
  // output.
  const json layered = json::parse(R"({
    "soil": {"layers": [{"rho_ohm_m": 300, "thickness_m": 0.5}, {"rho_ohm_m": 30, "thickness_m": 1},
                        {"rho_ohm_m": 100}]},
    "grid": {"x_m": [0, 10, 20], "y_m": [0, 10, 20], "depth_m": 0.4, "diameter_m": 0.01},
    "fault": {"grid_current_a": 1000, "duration_s": 0.5}})");
  const std::pair<std::function<void(json&)>, std::string> cases[] = {
      {[](json& d) {
         d["points_m"] = {{1e300, 1e300}};
       },
       "points_m[0][0]: must lie within -1e7 .. 1e7 m"},
      {[](json& d) { d["fault"]["grid_current_a"] = 1e308; },
       "fault.grid_current_a: must lie within 1e-3 .. 1e6 A"},
      {[](json& d) {
         d["soil"]["layers"] = {{{"rho_ohm_m", 1e308}}};
       },
       "soil.layers[0].rho_ohm_m: must lie within 1e-3 .. 1e9 ohm-m"},
      {[](json& d) {
         d["fault"]["x_over_r"] = 1e308;
         d["fault"]["frequency_hz"] = 1e-308;
       },
       "fault.x_over_r: must lie within 1e-3 .. 1e3"},
      {[](json& d) {
         d["grid"]["x_m"] = {0, 1e300};
       },
       "grid.x_m[1]: must lie within -1e7 .. 1e7 m"},
      {[](json& d) {
         d["grid"]["y_m"] = {-1.8e19, 0};
       },
       "grid.y_m[0]: must lie within -1e7 .. 1e7 m"},
      {[](json& d) {
         d["conductors"] = {
             {{"from_m", {0, 0, 0.4}}, {"to_m", {6e9, 0, 0.4}}, {"diameter_m", 0.01}}};
       },
       "conductors[0].to_m[0]: must lie within -1e7 .. 1e7 m"},
  };
  for (const auto& [spoil, message] : cases) {
    json design = layered;
    spoil(design);
    ExpectRefusal({"ground", "-"}, design.dump(), kExitBadInput,
                  "terrax-cli: standard input: " + message + "\n");
  }
}

TEST_F(GroundCommandTest, TheMapIsWrittenWholeOrNotAtAll) {
  const std::string map = File("map.svg", "old");
  const ToolOutcome outcome = RunTool({"ground", "-", "--map", map.c_str()}, SmallDesign().dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  std::ifstream written(map, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(written)),
                        std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_EQ(Names(), std::vector<std::string>{"map.svg"});  // no temporary file left beside it
  EXPECT_NE(outcome.output.find("\nVerdict: "), std::string::npos);
  // A map that cannot replace its target (a folder of that name) leaves
  // nothing beside it either.
  const std::string folder = (folder_ / "taken.svg").string();
  std::filesystem::create_directory(folder);
  const ToolOutcome failed =
      RunTool({"ground", "-", "--map", folder.c_str()}, SmallDesign().dump());
  EXPECT_EQ(failed.exitCode, kExitWriteFailed);
  EXPECT_EQ(failed.output, "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"map.svg", "taken.svg"}));
  const std::string nowhere = (folder_ / "no-folder" / "map.svg").string();
  ExpectRefusal(
      {"ground", "-", "--map", nowhere.c_str()}, SmallDesign().dump(), kExitWriteFailed,
      "terrax-cli: cannot write " + QuotedText(nowhere) + ": No such file or directory\n");
}

// Requested points count in the verdict: the same design is safe for 70 kg
// until a point outside the grid asks for a touch voltage above that limit.
TEST_F(GroundCommandTest, RequestedPointsAreJudged) {
  json design = AnnexBDesign();
  design["points_m"] = {{35, 35}};
  const ToolOutcome inside = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(inside.exitCode, kExitDone) << inside.error;
  EXPECT_EQ(json::parse(inside.output)["verdict"]["touch_70kg_ok"], true);
  design["points_m"].push_back({-3, -3});
  const ToolOutcome outside = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(outside.exitCode, kExitDone) << outside.error;
  const json report = json::parse(outside.output);
  const json& far = report["numerical"]["points"][1];
  EXPECT_GT(far["touch_v"].get<double>(), report["limits"]["touch_70kg_v"].get<double>());
  EXPECT_EQ(far["touch_70kg_ok"], false);
  EXPECT_EQ(report["numerical"]["points"][0]["touch_70kg_ok"], true);
  EXPECT_EQ(report["verdict"]["touch_70kg_ok"], false);
  const ToolOutcome text = RunTool({"ground", "-"}, design.dump());
  EXPECT_NE(text.output.find("\nVerdict: not safe: the worst is the touch voltage at (-3, -3) m, "),
            std::string::npos)
      << text.output;
}

// The small grid of annealed copper 10 mm thick and a rod of stainless steel
// 4 mm thick: for 1908 A over 0.5 s the copper needs 4.787 mm2 and has
// 78.54 mm2, the rod needs 20.54 mm2 and has 12.57 mm2.
TEST_F(GroundCommandTest, AConductorTooThinForTheFaultIsNotSafe) {
  json design = SmallDesign();
  const ToolOutcome plain = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(plain.exitCode, kExitDone) << plain.error;
  EXPECT_FALSE(json::parse(plain.output).contains("conductor_size"));
  EXPECT_FALSE(json::parse(plain.output)["verdict"].contains("conductors_ok"));
  design["grid"]["material"] = "copper-annealed";
  design["rods"][0]["material"] = "stainless-steel-304";
  design["rods"][0]["diameter_m"] = 0.004;
  const ToolOutcome outcome = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const json& sizes = report["conductor_size"];
  EXPECT_EQ(sizes["current_a"], 1908);
  EXPECT_EQ(sizes["duration_s"], 0.5);
  ASSERT_EQ(sizes["conductors"].size(), 2u);
  const json& grid = sizes["conductors"][0];
  EXPECT_EQ(grid["path"], "grid");
  EXPECT_EQ(grid["material"], "copper-annealed");
  EXPECT_EQ(grid["max_temperature_c"], 1083);
  EXPECT_EQ(grid["ambient_c"], 40);
  EXPECT_NEAR(grid["needed_mm2"].get<double>(), 4.787, 0.0005);
  EXPECT_NEAR(grid["own_mm2"].get<double>(), 78.54, 0.005);
  EXPECT_EQ(grid["suffices"], true);
  const json& rod = sizes["conductors"][1];
  EXPECT_EQ(rod["path"], "rods[0]");
  EXPECT_NEAR(rod["needed_mm2"].get<double>(), 20.54, 0.005);
  EXPECT_NEAR(rod["needed_kcmil"].get<double>(), 1.9735 * rod["needed_mm2"].get<double>(), 1e-9);
  EXPECT_EQ(rod["suffices"], false);
  EXPECT_EQ(report["verdict"]["conductors_ok"], false);
  const ToolOutcome text = RunTool({"ground", "-"}, design.dump());
  ASSERT_EQ(text.exitCode, kExitDone) << text.error;
  for (const char* line :
       {"\nConductor size (IEEE 80 eq. 37, 1908 A for 0.5 s):\n"
        "  grid: copper-annealed (Copper, annealed soft-drawn, 100 % conductivity), 0.01 m "
        "(0.3937 in) across\n"
        "    up to 1083 deg C from 40 deg C, Kf 7.002: needs 4.787 mm2 (9.447 kcmil), has "
        "78.54 mm2 (155 kcmil): suffices\n"
        "  rods[0]: stainless-steel-304 (Stainless steel, 304, 2.4 % conductivity), 0.004 m "
        "(0.1575 in) across\n"
        "    up to 1400 deg C from 40 deg C, Kf 30.05: needs 20.54 mm2 (40.54 kcmil), has "
        "12.57 mm2 (24.8 kcmil): TOO THIN\n"
        "\nNumerical analysis",
        "\nVerdict: not safe: a conductor is too thin: rods[0], 12.57 mm2 of stainless-steel-304 "
        "where the fault current needs 20.54 mm2 for its duration. By the voltages alone: not "
        "safe: the worst is "})
    EXPECT_NE(text.output.find(line), std::string::npos) << line << "\nin\n" << text.output;
  // Brazed joints allow 450 deg C: the copper then needs more, and still suffices.
  design["grid"]["max_temperature_c"] = 450;
  design["rods"][0]["diameter_m"] = 0.0159;
  const json brazed = json::parse(RunTool({"ground", "-", "--json"}, design.dump()).output);
  EXPECT_GT(brazed["conductor_size"]["conductors"][0]["needed_mm2"].get<double>(), 4.787);
  EXPECT_EQ(brazed["verdict"]["conductors_ok"], true);
}

// The fault current split by return paths: the grid current the analyses
// used is the grid's share beside the paths at the resistance the numerical
// analysis found, and the report is, to the last bit, the one of a design
// that gives that grid current outright; a split factor given likewise.
TEST_F(GroundCommandTest, TheGridCurrentFromTheFaultCurrentIsTheOneAnalysed) {
  json design = SmallDesign();
  design["fault"] = json::parse(R"({"fault_current_a": 10000, "duration_s": 0.5, "x_over_r": 10,
      "return_paths": [{"spans": 20, "span_impedance_ohm": [1.3, 0.6], "tower_footing_ohm": 15,
                        "remote_ohm": 0.5}]})");
  const ToolOutcome split = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(split.exitCode, kExitDone) << split.error;
  const json report = json::parse(split.output);
  const json& found = report["fault_current"];
  const double resistance = report["numerical"]["resistance_ohm"];
  const ReturnPath path{20, {1.3, 0.6}, 15, 0.5};
  const double sf = SplitFaultCurrent({path}, resistance, 1).splitFactor;
  EXPECT_EQ(found["split_factor"], sf);
  EXPECT_EQ(found["split_factor_from"], "return_paths");
  EXPECT_EQ(found["decrement_factor"], 1.0261830478512586);
  const double ig = sf * 10000 * 1.0261830478512586;
  EXPECT_EQ(found["grid_current_a"], ig);
  EXPECT_EQ(report["numerical"]["gpr_v"], ig * resistance);
  EXPECT_EQ(report["ieee80"]["gpr_v"], ig * report["ieee80"]["resistance_ohm"].get<double>());
  design["fault"] = {
      {"grid_current_a", ig / 1.0261830478512586}, {"duration_s", 0.5}, {"x_over_r", 10}};
  const ToolOutcome given = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(given.exitCode, kExitDone) << given.error;
  json same = report;
  same.erase("fault_current");
  EXPECT_EQ(json::parse(given.output), same);

  design["fault"] = json::parse(R"({"fault_current_a": 4000, "duration_s": 0.5,
                                    "split_factor": 0.25})");
  const ToolOutcome factor = RunTool({"ground", "-"}, design.dump());
  ASSERT_EQ(factor.exitCode, kExitDone) << factor.error;
  design["fault"] = {{"grid_current_a", 1000}, {"duration_s", 0.5}};
  const ToolOutcome outright = RunTool({"ground", "-"}, design.dump());
  const std::string section =
      "Grid current from the fault current: IG = Df x Sf x 3I0 = 1 x 0.25 x 4000 A = 1000 A\n"
      "  split factor Sf 0.25, given\n\n";
  const size_t at = factor.output.find(section);
  ASSERT_NE(at, std::string::npos) << factor.output;
  EXPECT_EQ(factor.output.substr(0, at) + factor.output.substr(at + section.size()),
            outright.output);
}

// A 200 ft x 150 ft grid under 6 in of rock on 94 ohm-m soil: its largest
// step, a foot just off the rock at the grid's corner, is within the rock's
// limits and above the bare soil's.
TEST_F(GroundCommandTest, OffTheRockTheBareSoilsLimitsHold) {
  json design = json::parse(R"({
    "soil": {"layers": [{"rho_ohm_m": 94}]},
    "grid": {"x_m": [0, 15.24, 30.48, 45.72, 60.96], "y_m": [0, 15.24, 30.48, 45.72],
             "depth_m": 0.5, "diameter_m": 0.0105},
    "surface_layer": {"rho_ohm_m": 3000, "thickness_m": 0.1524},
    "fault": {"grid_current_a": 2400, "duration_s": 0.5}})");
  const ToolOutcome everywhere = RunTool({"ground", "-"}, design.dump());
  ASSERT_EQ(everywhere.exitCode, kExitDone) << everywhere.error;
  EXPECT_NE(everywhere.output.find("\n  taken to lie everywhere: the design gives no area_m\n"),
            std::string::npos);
  EXPECT_NE(everywhere.output.find("\nVerdict: safe for people of 50 kg and of 70 kg: "),
            std::string::npos);

  design["surface_layer"]["area_m"] = {{0, 0}, {60.96, 0}, {60.96, 45.72}, {0, 45.72}};
  const ToolOutcome outcome = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const ShockLimits bare = ShockLimitsOf(94, std::nullopt, 0.5);
  EXPECT_EQ(report["limits_bare_soil"]["step_50kg_v"], bare.step50kg);
  EXPECT_EQ(report["limits_bare_soil"]["cs"], 1);
  const json& numerical = report["numerical"];
  EXPECT_TRUE(numerical["max_touch_off_rock_v"].is_null());  // the touch area lies on the rock
  EXPECT_TRUE(numerical["max_touch_off_rock_at_m"].is_null());
  const double step = numerical["max_step_off_rock_v"];
  EXPECT_GT(step, bare.step50kg);
  EXPECT_LT(step, report["limits"]["step_50kg_v"].get<double>());
  EXPECT_EQ(numerical["max_step_off_rock_at_m"].size(), 2u);
  EXPECT_EQ(report["verdict"]["step_50kg_ok"], false);
  EXPECT_EQ(report["verdict"]["step_70kg_ok"], step <= bare.step70kg);
  const ToolOutcome text = RunTool({"ground", "-"}, design.dump());
  EXPECT_NE(text.output.find("\n  within the 4 corners of area_m, bare top soil elsewhere\n"),
            std::string::npos);
  EXPECT_NE(text.output.find("\nTolerable voltages off the rock, on the bare top soil (IEEE 80, "
                             "surface layer factor Cs 1):\n"),
            std::string::npos);
  EXPECT_NE(text.output.find("\n  largest step voltage off the rock "), std::string::npos);
  EXPECT_NE(text.output.find("\nVerdict: safe for people of 70 kg, not of 50 kg: the worst is the "
                             "largest step voltage"),
            std::string::npos)
      << text.output;
}

// The solver stops at its limit only to say so: exit 4, one line, no map.
TEST_F(GroundCommandTest, AnAnalysisThatDidNotConvergeIsNoResult) {
  const ToolOutcome full = RunTool({"ground", "-", "--json"}, SmallDesign().dump());
  ASSERT_EQ(full.exitCode, kExitDone) << full.error;
  const int iterations = json::parse(full.output)["numerical"]["iterations"];
  ASSERT_GT(iterations, 1);
  const std::string enough = std::to_string(iterations), fewer = std::to_string(iterations - 1);
  const ToolOutcome capped =
      RunTool({"ground", "-", "--json", "--max-iterations", enough.c_str()}, SmallDesign().dump());
  EXPECT_EQ(capped.output, full.output);
  const std::string map = File("map.svg");
  ExpectRefusal({"ground", "-", "--max-iterations", fewer.c_str(), "--map", map.c_str()},
                SmallDesign().dump(), kExitBadInput,
                "terrax-cli: standard input: the analysis did not converge: conjugate gradients "
                "reached " +
                    fewer + " iterations (--max-iterations) before their tolerance\n");
  EXPECT_FALSE(std::filesystem::exists(map));
  EXPECT_EQ(RunTool({"ground", "-", "--max-iterations", "0"}, SmallDesign().dump()).exitCode,
            kExitUsage);
}

// A driven rod from the surface is analysed, not refused.
TEST_F(GroundCommandTest, ARodFromTheSurface) {
  const ToolOutcome outcome = RunTool({"ground", "-", "--json"}, R"({
    "soil": {"layers": [{"rho_ohm_m": 100}]},
    "rods": [{"x_m": 0, "y_m": 0, "length_m": 3, "diameter_m": 0.0159, "top_depth_m": 0}],
    "fault": {"grid_current_a": 10, "duration_s": 0.5}, "points_m": [[0, 0]]})");
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const double gpr = report["numerical"]["gpr_v"];
  const double touch = report["numerical"]["points"][0]["touch_v"];
  EXPECT_GE(touch, 0);
  EXPECT_LE(touch, 0.05 * gpr);
}

TEST(GroundHelpTest, TheHelpListsTheDesignsKeysWithAnExample) {
  const ToolOutcome outcome = RunTool({"ground", "--help"});
  ASSERT_EQ(outcome.exitCode, kExitDone);
  for (const char* key :
       {"soil {layers", "grid {x_m, y_m; or size_m with spacing_m or lines", "rods [{x_m",
        "rod_pattern {where: corners|perimeter|all-crossings", "conductors [{from_m",
        "material (e.g. copper-annealed)", "fences [{path_m", "surface_layer {",
        "fault {grid_current_a", "fault_current_a with split_factor or return_paths", "points_m",
        "touch_area_m", "may end in _ft", "in _in", "Example: {"})
    EXPECT_NE(outcome.output.find(key), std::string::npos) << key;
  // The example is a design the command takes.
  const size_t start = outcome.output.find("Example: ") + 9;
  const std::string example =
      outcome.output.substr(start, outcome.output.find('\n', start) - start);
  const ToolOutcome run = RunTool({"ground", "-"}, example);
  EXPECT_EQ(run.exitCode, kExitDone) << run.error;
}

// Annex B's grid by its outline and its perimeter rods by pattern: the same
// report, byte for byte, as the lines and rods listed one by one (row by
// row, the pattern's order).
TEST_F(GroundCommandTest, AnOutlineAndARodPatternReportAsTheirListedDesign) {
  json listed = AnnexBDesign();
  listed["rods"] = json::array();
  for (int y = 0; y <= 70; y += 7)
    for (int x = 0; x <= 70; x += 7)
      if (((y == 0 || y == 70) && x % 14 == 0) || ((x == 0 || x == 70) && y % 14 == 0))
        listed["rods"].push_back(
            {{"x_m", x}, {"y_m", y}, {"length_m", 7.5}, {"diameter_m", 0.0159}});
  json pattern = AnnexBDesign();
  pattern.erase("rods");
  pattern["grid"] =
      json::parse(R"({"size_m": [70, 70], "spacing_m": 7, "depth_m": 0.5, "diameter_m": 0.01})");
  pattern["rod_pattern"] = json::parse(
      R"({"where": "perimeter", "spacing_m": 14, "length_m": 7.5, "diameter_m": 0.0159})");
  const ToolOutcome byList = RunTool({"ground", "-", "--json"}, listed.dump());
  ASSERT_EQ(byList.exitCode, kExitDone) << byList.error;
  EXPECT_EQ(RunTool({"ground", "-", "--json"}, pattern.dump()).output, byList.output);
}

// --set changes the design as the same change written into the file would.
TEST_F(GroundCommandTest, SetChangesTheDesignForTheRun) {
  json changed = SmallDesign();
  changed["grid"]["x_m"] = {0, 7, 14, 21};
  changed["rods"][0]["length_m"] = 3;
  changed["fault"]["x_over_r"] = 10;
  const ToolOutcome expected = RunTool({"ground", "-"}, changed.dump());
  ASSERT_EQ(expected.exitCode, kExitDone) << expected.error;
  const ToolOutcome set =
      RunTool({"ground", "-", "--set", "grid.x_m=[0, 7, 14, 21]", "--set", "rods[0].length_m=5",
               "--set", "fault.x_over_r=10", "--set", "rods[0].length_m=3"},
              SmallDesign().dump());
  EXPECT_EQ(set.exitCode, kExitDone) << set.error;
  EXPECT_EQ(set.output, expected.output);
}

// A --set that cannot be made, or whose value the design refuses, is a
// usage error naming the option.
TEST_F(GroundCommandTest, SetsRefusalsNameTheOption) {
  const std::string design = File("design.json", SmallDesign().dump());
  const std::pair<const char*, std::pair<int, std::string>> cases[] = {
      {"rod_pattern.length_m=6",
       {kExitUsage, "--set 'rod_pattern.length_m=6': rod_pattern: not in the design"}},
      {"grid", {kExitUsage, "--set 'grid': must be PATH=VALUE"}},
      {"grid.depth_m=-1",
       {kExitUsage, "--set 'grid.depth_m=-1': grid.depth_m: must be a positive number"}},
      {"grid.x_m=[0, 7, 7]",
       {kExitUsage,
        "--set 'grid.x_m=[0, 7, 7]': grid.x_m[2]: must be greater than the position before it"}},
      {"grid.depth_ft=2",
       {kExitUsage,
        "--set 'grid.depth_ft=2': grid.depth_ft: also given as depth_m: give each length in one "
        "unit"}},
      {"fault.x_over_r=0",
       {kExitUsage, "--set 'fault.x_over_r=0': fault.x_over_r: must be a positive number"}},
      {"grid.diameter_m=4",
       {kExitUsage,
        "--set 'grid.diameter_m=4': grid.diameter_m: more than twice the conductor's "
        "depth of 0.5 m: it would reach out of the ground"}},
  };
  for (const auto& [setting, outcome] : cases) {
    const ToolOutcome run = RunTool({"ground", design.c_str(), "--set", setting});
    EXPECT_EQ(run.exitCode, outcome.first) << setting;
    EXPECT_EQ(run.error, "terrax-cli: " + outcome.second + "\n");
    EXPECT_EQ(run.output, "");
  }
}

// A fence floating 3 m around the small grid off the rock, and one bonded
// 1 m around it: each fence's potential and largest touch voltages, judged
// by the surface 1 m from it, in both reports and the verdict.
TEST_F(GroundCommandTest, FencesAreReportedAndJudged) {
  json design = SmallDesign();
  design["surface_layer"]["area_m"] = {{-1.5, -1.5}, {15.5, -1.5}, {15.5, 15.5}, {-1.5, 15.5}};
  design["fences"] = json::parse(R"([
    {"path_m": [[-3, -3], [17, -3], [17, 17], [-3, 17], [-3, -3]], "post_spacing_m": 2.5,
     "post_length_m": 1, "post_diameter_m": 0.05, "bonded": false},
    {"path_m": [[-1, -1], [15, -1]], "post_spacing_m": 4, "post_length_m": 1.5,
     "post_diameter_m": 0.05, "bonded": true}])");
  const ToolOutcome outcome = RunTool({"ground", "-", "--json"}, design.dump());
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const json report = json::parse(outcome.output);
  const json& fences = report["fences"];
  ASSERT_EQ(fences.size(), 2u);
  const double gpr = report["numerical"]["gpr_v"];
  EXPECT_EQ(fences[0]["bonded"], false);
  EXPECT_EQ(fences[0]["posts"], 32);
  EXPECT_LT(fences[0]["potential_v"].get<double>(), gpr);
  // Every place 1 m from the floating fence lies off the rock, judged by the bare soil.
  EXPECT_EQ(fences[0]["max_touch_off_rock_v"], fences[0]["max_touch_v"]);
  const double bareTouch70kg = report["limits_bare_soil"]["touch_70kg_v"];
  EXPECT_EQ(fences[0]["touch_70kg_ok"], fences[0]["max_touch_v"].get<double>() <= bareTouch70kg);
  EXPECT_EQ(fences[1]["bonded"], true);
  EXPECT_EQ(fences[1]["posts"], 5);
  EXPECT_EQ(fences[1]["potential_v"], gpr);
  EXPECT_EQ(fences[1]["max_touch_at_m"].size(), 2u);
  const ToolOutcome text = RunTool({"ground", "-"}, design.dump());
  ASSERT_EQ(text.exitCode, kExitDone) << text.error;
  EXPECT_NE(text.output.find("\nFences (touch voltage 1 m from the fence, either side):\n"
                             "  fence 1, 32 posts, not bonded: potential "),
            std::string::npos)
      << text.output;
  EXPECT_NE(text.output.find("\n  fence 2, 5 posts, bonded: potential "), std::string::npos);
  const std::string verdict = text.output.substr(text.output.find("\nVerdict: "));
  for (const char* fence : {"fence 1, ", "fence 1 off the rock, ", "fence 2, "})
    EXPECT_NE(verdict.find(std::string("the largest touch voltage 1 m from ") + fence),
              std::string::npos)
        << fence << verdict;
}

// An unbonded fence on a grid line, and one of more posts than the analysis
// takes segments, are refused naming the fence.
TEST_F(GroundCommandTest, FencesThatCannotBeAnalysedAreRefused) {
  json design = SmallDesign();
  design["fences"] = json::parse(R"([{"path_m": [[-3, 7], [3, 7]], "post_spacing_m": 3,
    "post_length_m": 1, "post_diameter_m": 0.05, "bonded": false}])");
  ExpectRefusal({"ground", "-"}, design.dump(), kExitBadInput,
                "terrax-cli: standard input: fences[0], its post at (0, 7) m: touches "
                "grid.x_m[0], but the fence is not bonded (its posts are joined to nothing "
                "buried)\n");
  design["fences"][0]["path_m"] = {{-3, -3}, {-3, 500000}};
  design["fences"][0]["post_spacing_m"] = 1;
  ExpectRefusal({"ground", "-"}, design.dump(), kExitBadInput,
                "terrax-cli: standard input: too large for the analysis: its " +
                    std::to_string(7 + 500004) +
                    " conductors make at least as many segments, which would take about 12.49 GB" +
                    MemoryLimit("compressed"));
}

}  // namespace
