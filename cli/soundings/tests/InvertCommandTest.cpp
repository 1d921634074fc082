// The invert command: known models recovered from their own readings, one
// result per station in file order, the automatic layer count said, soundings
// that cannot be fitted refused, and pictures written where asked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ElectrodeArray.h"
#include "ExitCodes.h"
#include "ForwardModel.h"
#include "ToolRun.h"

namespace {

// A Wenner table (a in metres, rhoa in ohm-m) of each earth as the forward
// model predicts it, one sounding per station; no station column when the
// only station is "".
std::string WennerTable(const std::vector<std::pair<std::string, LayeredEarth>>& stations) {
  const bool withStations = !stations[0].first.empty();
  std::string table = withStations ? "station,a,rhoa\n" : "a,rhoa\n";
  const std::vector<double> spacings = {0.5, 1, 2, 3, 5, 8, 12, 20, 30, 50, 80};
  for (const auto& [station, earth] : stations) {
    std::vector<Electrodes> layouts;
    for (double a : spacings) layouts.push_back(PlaceElectrodes(ElectrodeArray::WennerAlpha, a, 1));
    const Eigen::VectorXd rhoa = ForwardModel(layouts).Predict(earth);
    for (size_t i = 0; i < spacings.size(); ++i) {
      std::ostringstream row;
      row.precision(17);
      if (withStations) row << station << ',';
      row << spacings[i] << ',' << rhoa[static_cast<Eigen::Index>(i)] << '\n';
      table += row.str();
    }
  }
  return table;
}

const LayeredEarth kTwoLayers = {{300, 40}, {2.5}};
const LayeredEarth kConductiveOverResistive = {{20, 900}, {6}};

TEST(InvertCommandTest, RecoversEachStationsModelInFileOrder) {
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "2", "--json"},
              WennerTable({{"S2", kTwoLayers}, {"S1", kConductiveOverResistive}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const nlohmann::json soundings = nlohmann::json::parse(outcome.output)["soundings"];
  ASSERT_EQ(soundings.size(), 2u);
  const LayeredEarth* expected[] = {&kTwoLayers, &kConductiveOverResistive};
  for (size_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const nlohmann::json& sounding = soundings[s];
    EXPECT_EQ(sounding["station"], s == 0 ? "S2" : "S1");
    const nlohmann::json& layers = sounding["layers"];
    ASSERT_EQ(layers.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const double rho = layers[i]["rho_ohm_m"];
      EXPECT_NEAR(rho, expected[s]->resistivity[i], expected[s]->resistivity[i] * 1e-4);
      EXPECT_EQ(layers[i]["rho_ohm_ft"].get<double>(), rho / 0.3048);
    }
    EXPECT_NEAR(layers[0]["thickness_m"].get<double>(), expected[s]->thickness[0], 1e-4);
    EXPECT_EQ(layers[0]["depth_m"], layers[0]["thickness_m"]);
    EXPECT_TRUE(layers[1]["thickness_m"].is_null());
    EXPECT_TRUE(layers[1]["depth_m"].is_null());
    EXPECT_LT(sounding["rms_percent"].get<double>(), 1e-3);
    EXPECT_GT(sounding["iterations"].get<int>(), 0);
    EXPECT_EQ(sounding["fitted"].size(), 11u);
  }
}

TEST(InvertCommandTest, WithoutStationsOneObjectAndTheAutomaticCountSaysSo) {
  const std::string table = WennerTable({{"", kTwoLayers}});
  const ToolOutcome json = RunTool({"invert", "-", "--layers", "auto", "--json"}, table);
  ASSERT_EQ(json.exitCode, kExitDone) << json.error;
  const nlohmann::json result = nlohmann::json::parse(json.output);
  EXPECT_FALSE(result.contains("soundings"));
  EXPECT_EQ(result["chosen_layers"], 2);
  EXPECT_EQ(result["layers"].size(), 2u);
  // Exact readings: no count above the chosen one could be chosen, so none is tried.
  EXPECT_EQ(result["layer_counts"].size(), 2u);
  const ToolOutcome text = RunTool({"invert", "-", "--layers", "auto"}, table);
  EXPECT_EQ(text.output.rfind("# 2 layers, RMS ", 0), 0u);
  EXPECT_NE(text.output.find("# layers chosen automatically"), std::string::npos);
  EXPECT_NE(text.output.find(
                "\nlayer,rho_ohm_m,rho_ohm_ft,thickness_m,thickness_ft,depth_m,depth_ft\n1,"),
            std::string::npos);
  EXPECT_NE(text.output.find(
                "\nreading,a_m,a_ft,observed_ohm_m,calculated_ohm_m,suspect,excluded\n1,0.5,"),
            std::string::npos);
}

TEST(InvertCommandTest, LinesForPeopleShowFourDigitsAndTheSheetsTitle) {
  const ToolOutcome text = RunTool({"invert", "-", "--layers", "1"},
                                   "Farm X\n" + WennerTable({{"S1", kTwoLayers}}));
  ASSERT_EQ(text.exitCode, kExitDone) << text.error;
  const std::string first = text.output.substr(0, text.output.find('\n', 9) + 1);
  EXPECT_EQ(first, "# Farm X\n# station S1: 1 layer, RMS 53.43 %, 5 iterations\n");
}

TEST(InvertCommandTest, LengthsInMetresAndFeetAndEachReadingsPlace) {
  const ToolOutcome json = RunTool({"invert", "-", "--layers", "2", "--json"},
                                   WennerTable({{"S1", kTwoLayers}}));
  ASSERT_EQ(json.exitCode, kExitDone) << json.error;
  const nlohmann::json sounding = nlohmann::json::parse(json.output)["soundings"][0];
  const nlohmann::json& top = sounding["layers"][0];
  EXPECT_EQ(top["thickness_ft"].get<double>(), top["thickness_m"].get<double>() / 0.3048);
  EXPECT_EQ(top["depth_ft"].get<double>(), top["depth_m"].get<double>() / 0.3048);
  EXPECT_TRUE(sounding["layers"][1]["thickness_ft"].is_null());
  const nlohmann::json& reading = sounding["fitted"][1];
  EXPECT_EQ(reading["station"], "S1");
  EXPECT_EQ(reading["a_m"].get<double>(), 1);
  EXPECT_EQ(reading["a_ft"].get<double>(), 1 / 0.3048);
  EXPECT_TRUE(reading.contains("observed_ohm_m") && reading.contains("calculated_ohm_m"));
}

TEST(InvertCommandTest, TheSummaryHasOneLinePerSounding) {
  const std::string table =
      WennerTable({{"S2", kTwoLayers}, {"\"North, 1\"", kConductiveOverResistive}});
  const ToolOutcome csv = RunTool({"invert", "-", "--layers", "2", "--summary"}, table);
  ASSERT_EQ(csv.exitCode, kExitDone) << csv.error;
  EXPECT_EQ(csv.output.rfind("station,layers,rms_percent,rho1_ohm_m,rho1_ohm_ft,h1_m,h1_ft,"
                             "rho2_ohm_m,rho2_ohm_ft\nS2,2,",
                             0),
            0u)
      << csv.output;
  EXPECT_NE(csv.output.find("\n\"North, 1\",2,"), std::string::npos) << csv.output;
  EXPECT_EQ(std::count(csv.output.begin(), csv.output.end(), '\n'), 3);
  const ToolOutcome json =
      RunTool({"invert", "-", "--layers", "2", "--summary", "--json", "--digits", "3"}, table);
  const nlohmann::json summary = nlohmann::json::parse(json.output)["summary"];
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0]["station"], "S2");
  EXPECT_EQ(summary[0]["layers"], 2);
  EXPECT_EQ(summary[0]["rho1_ohm_m"].get<double>(), 300);
  EXPECT_EQ(summary[0]["h1_m"].get<double>(), 2.5);
  EXPECT_EQ(summary[1]["rho2_ohm_m"].get<double>(), 900);
  EXPECT_FALSE(summary[0].contains("h2_m"));
}

TEST(InvertCommandTest, RefusesWhatItCannotFitBeforeWritingAnything) {
  const std::string table =
      WennerTable({{"S1", kTwoLayers}}) + "S9,1,100\nS9,2,90\nS9,4,80\nS9,8,70\n";
  struct Case {
    std::vector<const char*> arguments;
    int exitCode;
    const char* error;
  } cases[] = {
      {{"invert", "-", "--layers", "3"},
       kExitBadInput,
       "terrax-cli: standard input: station 'S9': 3 layers need at least 5 readings at different "
       "spacings; the sounding has 4\n"},
      {{"invert", "-", "--layers", "6"},
       kExitUsage,
       "terrax-cli: --layers: a count from 1 to 5, or auto (terrax-cli invert --help)\n"},
      {{"invert", "-", "--layers", "2", "--plot", "x.png"},
       kExitUsage,
       "terrax-cli: --plot: the picture's name must end in .svg: 'x.png' (terrax-cli invert "
       "--help)\n"},
      {{"invert", "-", "--layers", "2", "--plot", ""},
       kExitUsage,
       "terrax-cli: --plot: the file's name is empty (terrax-cli invert --help)\n"},
      {{"invert", "-"},
       kExitUsage,
       "terrax-cli: --layers is required (terrax-cli invert --help)\n"},
  };
  for (const Case& c : cases) ExpectRefusal(c.arguments, table, c.exitCode, c.error);
}

TEST(InvertCommandTest, RefusalsNameTheLineAndEscapeTheStation) {
  struct Case {
    const char* layers;
    std::string table;
    const char* error;
  } cases[] = {
      {"2", WennerTable({{"S1", kTwoLayers}}) + "S\x1B[2J\rFAKE,1,100\n",
       "terrax-cli: standard input: station 'S\\x1B[2J\\rFAKE': 2 layers need at least 3 "
       "readings at different spacings; the sounding has 1\n"},
      {"1", "station,a,rhoa\nS9,1,100\nS9,2,1e-306\nS9,4,80\n",
       "terrax-cli: standard input:3: station 'S9', a = 2 m: the apparent resistivity lies "
       "beyond 1e-305 .. 1e305 ohm-m\n"},
      {"1", "a,rhoa\n1,100\n# a comment\n2,1e306\n",
       "terrax-cli: standard input:4: a = 2 m: the apparent resistivity lies beyond 1e-305 .. "
       "1e305 ohm-m\n"},
      // A spacing beyond what the model computes stops every fit: the
      // reading is named, asked for a count or not.
      {"2", "a,rhoa\n1,100\n2,90\n4,80\n8,70\n1e300,60\n",
       "terrax-cli: standard input:6: a = 1e+300 m: the model gives no finite apparent "
       "resistivity at these electrodes\n"},
      {"auto", "station,a,rhoa\nS1,1,100\nS1,1e300,60\nS1,2,90\nS1,4,80\nS1,8,70\n",
       "terrax-cli: standard input:3: station 'S1', a = 1e+300 m: the model gives no finite "
       "apparent resistivity at these electrodes\n"},
  };
  for (const Case& c : cases)
    ExpectRefusal({"invert", "-", "--layers", c.layers}, c.table, kExitBadInput, c.error);
  ExpectRefusal({"invert", "-", "--layers", "2", "--keep-going"},
                "a,rhoa\n1,100\n2,90\n4,80\n8,70\n1e300,60\n", kExitBadInput,
                "terrax-cli: standard input:6: a = 1e+300 m: the model gives no finite apparent "
                "resistivity at these electrodes\n");
}

TEST(InvertCommandTest, TheReportEscapesStationNames) {
  const ToolOutcome outcome = RunTool({"invert", "-", "--layers", "1"},
                                      WennerTable({{"S\x1B[2J\rFAKE", kTwoLayers}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  EXPECT_EQ(outcome.output.rfind("# station S\\x1B[2J\\rFAKE: 1 layer, RMS ", 0), 0u);
}

TEST(InvertCommandTest, WritesOnePicturePerStation) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "terrax-invert-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string plot = (folder / "curve.svg").string();
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "2", "--plot", plot.c_str()},
              WennerTable({{"north/1", kTwoLayers}, {"S 2", kConductiveOverResistive}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  for (const char* name : {"curve-north_1.svg", "curve-S_2.svg"}) {
    std::ifstream file(folder / name);
    std::string start(5, '\0');
    ASSERT_TRUE(file.read(&start[0], 5)) << name;
    EXPECT_EQ(start, "<?xml");
  }
  const std::string unwritable = (folder / "no" / "such" / "folder.svg").string();
  const ToolOutcome failed = RunTool({"invert", "-", "--layers", "2", "--plot", unwritable.c_str()},
                                     WennerTable({{"X", kTwoLayers}}));
  EXPECT_EQ(failed.exitCode, kExitWriteFailed);
  EXPECT_EQ(failed.error.rfind("terrax-cli: cannot write '", 0), 0u) << failed.error;
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

class InvertPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "terrax-invert-pictures";
};

TEST_F(InvertPicturesTest, StationsThatDifferInCaseGetPicturesOfTheirOwn) {
  const std::string plot = (folder / "c.svg").string();
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "2", "--plot", plot.c_str()},
              WennerTable({{"North", kTwoLayers}, {"north", kConductiveOverResistive}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "c-North.svg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "c-north~2.svg"));
}

TEST_F(InvertPicturesTest, SegmentsAreDrawnApartUnderATitleThatSaysWhatIsShown) {
  // Two segments of MN/2 that overlap at AB/2 = 10 and 15 m.
  const std::string sheet =
      "ab2,mn2,rhoa\n1,0.5,100\n2,0.5,100\n4,0.5,100\n10,0.5,100\n15,0.5,100\n"
      "10,5,100\n15,5,100\n30,5,100\n60,5,100\n";
  const std::string plot = (folder / "s.svg").string();
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "1", "--plot", plot.c_str()}, sheet);
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  std::ifstream file(folder / "s.svg");
  const std::string svg((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(svg.find(">standard input, schlumberger array &#8212; RMS "), std::string::npos);
  const std::size_t style = svg.rfind("\" fill=\"none\" stroke=\"#c62828\"");
  const std::size_t start = svg.rfind("<path d=\"", style) + 9;
  const std::string curve = svg.substr(start, style - start);
  EXPECT_EQ(std::count(curve.begin(), curve.end(), 'M'), 2) << curve;
}

TEST_F(InvertPicturesTest, ALongSheetTitleIsShortenedNeverTheStationOrArray) {
  const std::string plot = (folder / "t.svg").string();
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "2", "--plot", plot.c_str()},
              std::string(100, 'x') + "\n" + WennerTable({{"Far north", kTwoLayers}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  std::ifstream file(folder / "t.svg");
  const std::string svg((std::istreambuf_iterator<char>(file)), {});
  // 80 characters: 46 of the title, its ellipsis and 33 of the station and array.
  EXPECT_NE(svg.find(">" + std::string(46, 'x') +
                     "&#8230;: station Far north, wenner array &#8212; RMS "),
            std::string::npos);
}

// The path data of the range shading in a picture the tool wrote.
std::string ShadingPathData(const std::filesystem::path& picture) {
  std::ifstream file(picture);
  const std::string svg((std::istreambuf_iterator<char>(file)), {});
  const std::size_t style = svg.find("\" fill=\"#bfd5ef\"/>");
  if (style == std::string::npos) return "";
  const std::size_t start = svg.rfind("<path d=\"", style) + 9;
  return svg.substr(start, style - start);
}

TEST_F(InvertPicturesTest, ShadesToThePanelsEdgesWhatTheReadingsLeaveOpen) {
  const std::string plot = (folder / "p.svg").string();
  // As many readings as parameters: nothing is determined, all is shaded.
  ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "1", "--plot", plot.c_str()}, "a,rhoa\n10,100\n");
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  EXPECT_EQ(ShadingPathData(folder / "p.svg"), "M605,75H765V420H605Z");
  // A nearly insulating basement: its range runs to the bound, so to the
  // right edge, from the shallowest its top may lie down to the bottom.
  outcome = RunTool({"invert", "-", "--layers", "2", "--plot", plot.c_str()},
                    WennerTable({{"", {{100, 1e9}, {2}}}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const std::string shading = ShadingPathData(folder / "p.svg");
  const std::size_t halfSpace = shading.rfind('M');
  ASSERT_NE(halfSpace, std::string::npos) << shading;
  EXPECT_NE(shading.find("H765V420H", halfSpace), std::string::npos) << shading;
}

TEST_F(InvertPicturesTest, StopsAtTheFirstPictureThatCannotBeWritten) {
  // A folder where the second picture belongs cannot be replaced by a file.
  std::filesystem::create_directories(folder / "c-S2.svg" / "inside");
  const std::string plot = (folder / "c.svg").string();
  const ToolOutcome outcome = RunTool(
      {"invert", "-", "--layers", "2", "--plot", plot.c_str()},
      WennerTable({{"S1", kTwoLayers}, {"S2", kTwoLayers}, {"S3", kConductiveOverResistive}}));
  EXPECT_EQ(outcome.exitCode, kExitWriteFailed);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.error.rfind("terrax-cli: cannot write '", 0), 0u) << outcome.error;
  EXPECT_NE(outcome.error.find(" (1 picture was written before it: '"), std::string::npos)
      << outcome.error;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "c-S1.svg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "c-S3.svg"));
}

}  // namespace

namespace {

const LayeredEarth kThreeLayers = {{200, 20, 500}, {2, 8}};

TEST(InvertCommandTest, SaysWhatTheReadingsDetermine) {
  const ToolOutcome outcome =
      RunTool({"invert", "-", "--layers", "3", "--json"}, WennerTable({{"", kThreeLayers}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const nlohmann::json layers = nlohmann::json::parse(outcome.output)["layers"];
  ASSERT_EQ(layers.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json& layer = layers[i];
    EXPECT_EQ(layer["rho_at_bound"], false);
    EXPECT_EQ(layer["rho_fixed"], false);
    const double rho = layer["rho_ohm_m"];
    // Exact readings: the ranges close on the fit, within the search's 1 %.
    EXPECT_NEAR(layer["rho_range_ohm_m"][0].get<double>(), rho, rho * 0.011);
    EXPECT_NEAR(layer["rho_range_ohm_m"][1].get<double>(), rho, rho * 0.011);
    EXPECT_EQ(layer["rho_range_ohm_ft"][1].get<double>(),
              layer["rho_range_ohm_m"][1].get<double>() / 0.3048);
    EXPECT_EQ(layer.contains("conductance_s"), i == 1);
  }
  EXPECT_TRUE(layers[2]["thickness_range_m"].is_null());
  EXPECT_TRUE(layers[2]["thickness_at_bound"].is_null());
  const double h = layers[1]["thickness_m"], rho = layers[1]["rho_ohm_m"];
  EXPECT_EQ(layers[1]["conductance_s"].get<double>(), h / rho);
  EXPECT_EQ(layers[1]["transverse_resistance_ohm_m2"].get<double>(), h * rho);

  const ToolOutcome text =
      RunTool({"invert", "-", "--layers", "3"}, WennerTable({{"", kThreeLayers}}));
  EXPECT_NE(text.output.find("\n# layer 2: conductance 0.4 S, transverse resistance 160 ohm-m2\n"),
            std::string::npos)
      << text.output;
}

TEST(InvertCommandTest, HoldsFixedLayersInTheFilesUnit) {
  const ToolOutcome outcome = RunTool({"invert", "-", "--layers", "3", "--json", "--unit", "ft",
                                       "--fix", "h1=6.5616797900262469", "--fix", "rho2=20"},
                                      WennerTable({{"", kThreeLayers}}));
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  const nlohmann::json layers = nlohmann::json::parse(outcome.output)["layers"];
  EXPECT_NEAR(layers[0]["thickness_m"].get<double>(), 2, 1e-12);
  EXPECT_EQ(layers[0]["thickness_fixed"], true);
  EXPECT_EQ(layers[1]["rho_ohm_m"].get<double>(), 20);
  EXPECT_EQ(layers[1]["rho_fixed"], true);
  EXPECT_TRUE(layers[1]["rho_range_ohm_m"].is_null());
  EXPECT_EQ(layers[0]["rho_fixed"], false);

  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  } cases[] = {
      {{"invert", "-", "--layers", "auto", "--fix", "h1=2"},
       "--fix: needs a number of layers (--layers N), not auto"},
      {{"invert", "-", "--layers", "2", "--fix", "h2=2"},
       "--fix: 'h2=2': layer 2 is the half-space, which has no thickness"},
      {{"invert", "-", "--layers", "2", "--fix", "rho3=2"},
       "--fix: 'rho3=2': layer 3 is not one of the 2 layers"},
      {{"invert", "-", "--layers", "2", "--fix", "depth1=2"},
       "--fix: 'depth1=2' is not hK=VALUE or rhoK=VALUE (K a layer, from 1 at the top)"},
      {{"invert", "-", "--layers", "2", "--fix", "rho1=-3"},
       "--fix: '-3' is not a finite number greater than 0"},
  };
  for (const Case& c : cases) {
    ExpectRefusal(c.arguments, WennerTable({{"", kThreeLayers}}), kExitUsage,
                  std::string("terrax-cli: ") + c.error + " (terrax-cli invert --help)\n");
  }
}

TEST(InvertCommandTest, KeepsGoingPastSoundingsItCannotFit) {
  const std::string table = WennerTable({{"S1", kTwoLayers}}) + "S9,1,100\nS9,2,90\n" +
                            WennerTable({{"S3", kConductiveOverResistive}}).substr(15);
  const ToolOutcome json =
      RunTool({"invert", "-", "--layers", "2", "--json", "--keep-going"}, table);
  EXPECT_EQ(json.exitCode, kExitBadInput);
  const std::string refusal =
      "standard input: station 'S9': 2 layers need at least 3 readings at different spacings; the "
      "sounding has 2";
  EXPECT_EQ(json.error, "terrax-cli: " + refusal + "\n");
  const nlohmann::json soundings = nlohmann::json::parse(json.output)["soundings"];
  ASSERT_EQ(soundings.size(), 3u);
  EXPECT_EQ(soundings[0]["station"], "S1");
  EXPECT_EQ(soundings[1], (nlohmann::json{{"station", "S9"}, {"error", refusal}}));
  EXPECT_EQ(soundings[2]["station"], "S3");
  EXPECT_EQ(soundings[2]["layers"].size(), 2u);

  const ToolOutcome text = RunTool({"invert", "-", "--layers", "2", "--keep-going"}, table);
  EXPECT_EQ(text.exitCode, kExitBadInput);
  EXPECT_EQ(text.output.rfind("# station S1: 2 layers", 0), 0u);
  EXPECT_NE(text.output.find("\n\n# station S3: 2 layers"), std::string::npos);
  // Without it, nothing is fitted.
  EXPECT_EQ(RunTool({"invert", "-", "--layers", "2"}, table).output, "");
}

// A Wenner sheet in feet over 40 ohm-m, 3 m thick, on 6 ohm-m, read with
// 2 % noise, whose reading at 75 ft (line 13) is `at75`.
std::string SheetWithReadingAt75Feet(const std::string& at75) {
  return "station,a,rhoa\nS1,1,41.07\nS1,1.5,39.61\nS1,2,39.84\nS1,3,39.01\nS1,5,36.58\n"
         "S1,7.5,35.81\nS1,10,30.15\nS1,15,21.21\nS1,20,15.21\nS1,30,9.288\nS1,50,6.723\n"
         "S1,75," +
         at75 + "\nS1,100,6.160\nS1,150,5.817\n";
}

nlohmann::json FirstSounding(const std::string& json) {
  return nlohmann::json::parse(json)["soundings"][0];
}

// "0.5923" written for "5.923": one notice naming its line, station,
// spacing and how far off it lies, and the reading marked; the sheet as
// read names nothing.
TEST(InvertCommandTest, NamesASlippedReading) {
  const std::vector<const char*> arguments = {"invert", "-", "--unit", "ft", "--json", "--layers"};
  for (const char* layers : {"auto", "2"}) {
    SCOPED_TRACE(layers);
    std::vector<const char*> withLayers = arguments;
    withLayers.push_back(layers);
    const ToolOutcome slipped = RunTool(withLayers, SheetWithReadingAt75Feet("0.5923"));
    ASSERT_EQ(slipped.exitCode, kExitDone) << slipped.error;
    const std::string notice =
        "terrax-cli: standard input:13: station 'S1', a = 75 ft: 0.5923 ohm-m lies a factor ";
    EXPECT_EQ(slipped.error.rfind(notice, 0), 0u) << slipped.error;
    EXPECT_EQ(std::count(slipped.error.begin(), slipped.error.end(), '\n'), 1);
    EXPECT_NE(slipped.error.find(" below the fit of the other readings: a slip in writing it "
                                 "down? --exclude 13 leaves it out of the fit\n"),
              std::string::npos);
    const double factor = std::stod(slipped.error.substr(notice.size()));
    EXPECT_GT(factor, 9);
    EXPECT_LT(factor, 11);
    const nlohmann::json fitted = FirstSounding(slipped.output)["fitted"];
    for (size_t i = 0; i < fitted.size(); ++i) {
      EXPECT_EQ(fitted[i]["suspect"], i == 11) << i;
      EXPECT_EQ(fitted[i]["excluded"], false) << i;
    }
    const ToolOutcome clean = RunTool(withLayers, SheetWithReadingAt75Feet("5.923"));
    ASSERT_EQ(clean.exitCode, kExitDone) << clean.error;
    EXPECT_EQ(clean.error, "");
  }
}

// --exclude leaves the line's reading out of the fit, and the fitted table
// keeps it, calculated by the fit of the others and marked; a line that
// holds no reading is a usage error.
TEST(InvertCommandTest, ExcludesTheLinesAskedFor) {
  const std::string sheet = SheetWithReadingAt75Feet("0.5923");
  const ToolOutcome json = RunTool(
      {"invert", "-", "--unit", "ft", "--layers", "auto", "--json", "--exclude", "13"}, sheet);
  ASSERT_EQ(json.exitCode, kExitDone) << json.error;
  EXPECT_EQ(json.error, "");
  const nlohmann::json result = FirstSounding(json.output);
  EXPECT_EQ(result["layers"].size(), 2u);
  const nlohmann::json& fitted = result["fitted"];
  ASSERT_EQ(fitted.size(), 14u);
  for (size_t i = 0; i < fitted.size(); ++i) EXPECT_EQ(fitted[i]["excluded"], i == 11) << i;
  EXPECT_EQ(fitted[11]["observed_ohm_m"], 0.5923);
  EXPECT_NEAR(fitted[11]["calculated_ohm_m"].get<double>(), 6, 0.3);

  const ToolOutcome text =
      RunTool({"invert", "-", "--unit", "ft", "--layers", "2", "--exclude", "13,2"}, sheet);
  ASSERT_EQ(text.exitCode, kExitDone) << text.error;
  EXPECT_NE(text.output.find("\nreading,station,a_m,a_ft,observed_ohm_m,calculated_ohm_m,suspect,"
                             "excluded\n1,S1,0.3048,1,41.07,"),
            std::string::npos);
  EXPECT_NE(text.output.find("\n12,S1,22.86,75,0.5923,"), std::string::npos);
  for (const char* row : {"\n1,S1,", "\n12,S1,"}) {
    const size_t at = text.output.find(row);
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.output.substr(at + 1, text.output.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line.substr(line.size() - 4), ",0,1") << line;
  }

  const struct {
    const char* lines;
    const char* error;
  } refusals[] = {
      {"1", "terrax-cli: --exclude: line 1 holds no reading (terrax-cli invert --help)\n"},
      {"13,99", "terrax-cli: --exclude: line 99 holds no reading (terrax-cli invert --help)\n"},
      {"0", "terrax-cli: --exclude: not a line number: '0' (terrax-cli invert --help)\n"},
      {"x", "terrax-cli: --exclude: not a line number: 'x' (terrax-cli invert --help)\n"},
  };
  for (const auto& r : refusals) {
    ExpectRefusal({"invert", "-", "--unit", "ft", "--layers", "2", "--exclude", r.lines}, sheet,
                  kExitUsage, r.error);
  }
}

}  // namespace
