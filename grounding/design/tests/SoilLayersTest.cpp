// The soil of invert's JSON output: one sounding, or one station of many.
#include <gtest/gtest.h>

#include <string>

#include "SoilLayers.h"

namespace {

const char* kOneSounding =
    R"({"layers":[{"rho_ohm_m":300,"rho_ohm_ft":984.25,"thickness_m":6,"thickness_ft":19.69,)"
    R"("depth_m":6,"depth_ft":19.69},{"rho_ohm_m":100,"rho_ohm_ft":328.08,"thickness_m":null,)"
    R"("thickness_ft":null,"depth_m":null,"depth_ft":null}],)"
    R"("rms_percent":1.5,"iterations":7,"fitted":[]})";
const char* kStations =
    R"({"soundings":[{"station":"S1","layers":[{"rho_ohm_m":50}]},)"
    R"({"station":"S2","layers":[{"rho_ohm_m":80,"thickness_m":2},{"rho_ohm_m":20}]}]})";

TEST(SoilLayersTest, OneSoundingOrAChosenStation) {
  LayeredEarth soil;
  std::string error;
  ASSERT_TRUE(ReadSoilFile(kOneSounding, "", soil, error)) << error;
  EXPECT_EQ(soil.resistivity, (std::vector<double>{300, 100}));
  EXPECT_EQ(soil.thickness, (std::vector<double>{6}));
  ASSERT_TRUE(ReadSoilFile(kStations, "S2", soil, error)) << error;
  EXPECT_EQ(soil.resistivity, (std::vector<double>{80, 20}));
  ASSERT_TRUE(ReadSoilFile(kStations, "s2", soil, error)) << error;  // case ignored
  EXPECT_EQ(soil.resistivity, (std::vector<double>{80, 20}));
  ASSERT_TRUE(ReadSoilFile(R"({"layers": [{"rho_ohm_m": 50}]})", "", soil, error)) << error;
  EXPECT_EQ(soil.resistivity, (std::vector<double>{50}));
  EXPECT_TRUE(soil.thickness.empty());
}

TEST(SoilLayersTest, RefusalsSayWhy) {
  const std::pair<std::pair<std::string, const char*>, const char*> cases[] = {
      {{kStations, ""}, "soundings: several stations: choose one with --station"},
      {{kStations, "S9"}, "soundings: no station 'S9' (stations: 'S1', 'S2')"},
      {{kOneSounding, "S1"}, "one sounding without stations, so --station has none to choose"},
      {{"[1]", ""}, "not the JSON that invert --json writes"},
      {{R"({"layers": [{"rho_ohm_m": 0}]})", ""}, "layers[0].rho_ohm_m: must be a positive number"},
      {{"station,a,rhoa", ""},
       "not JSON (--soil takes what invert --json writes): line 1, column 1: syntax error while "
       "parsing value - invalid literal; last read: 's'"},
      {{R"({"soundings":[{"station":"North","layers":[]},{"station":"north","layers":[]}]})",
        "NORTH"},
       "soundings: no station 'NORTH', and ignoring case it could be any of 'North', 'north'"},
  };
  for (const auto& [input, message] : cases) {
    LayeredEarth soil;
    std::string error;
    EXPECT_FALSE(ReadSoilFile(input.first, input.second, soil, error)) << message;
    EXPECT_EQ(error, message);
  }
}

// Stations are user text: each quoted as QuotedText quotes it, and a long
// list cut after the first ten.
TEST(SoilLayersTest, TheStationsARefusalListsAreEscapedAndFew) {
  std::string soundings;
  for (int i = 1; i <= 12; ++i)
    soundings += (i > 1 ? "," : "") + std::string(R"({"station":"S)") + std::to_string(i) +
                 R"(","layers":[{"rho_ohm_m":50}]})";
  const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
      {{R"({"soundings":[{"station":"\u001b[2J\u202e","layers":[]}]})", "S\x1B\n"},
       "soundings: no station 'S\\x1B\\n' (stations: '\\x1B[2J\\xE2\\x80\\xAE')"},
      {{R"({"soundings":[)" + soundings + "]}", "S99"},
       "soundings: no station 'S99' (stations: 'S1', 'S2', 'S3', 'S4', 'S5', 'S6', 'S7', 'S8', "
       "'S9', 'S10' and 2 more)"},
  };
  for (const auto& [input, message] : cases) {
    LayeredEarth soil;
    std::string error;
    EXPECT_FALSE(ReadSoilFile(input.first, input.second, soil, error)) << message;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
