// The apparent command: a readings table in, K and rho_a out as CSV or JSON;
// bad tables refused with one line naming the file, line and column.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "ExitCodes.h"
#include "MathConstants.h"
#include "ToolRun.h"

namespace {

// Wenner, a = 10 ft: K = 2 pi 3.048 m, R = 1.5 ohm.
const char kWennerFeet[] = "# two readings\na,r\n10,1.5\n20,0.5\n";

TEST(ApparentCommandTest, CsvHasAHeaderTheSpacingsAndShortestRoundTripNumbers) {
  const ToolOutcome outcome = RunTool({"apparent", "-", "--unit", "ft"}, kWennerFeet);
  EXPECT_EQ(outcome.exitCode, kExitDone);
  EXPECT_EQ(
      outcome.output,
      "a_m,a_ft,k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n"
      "3.048,10,19.151148816283378,62.831853071795855,28.726723224425065,94.24777960769377\n"
      "6.096,20,38.302297632566756,125.66370614359171,19.151148816283378,62.831853071795855\n");
  EXPECT_EQ(outcome.error, "");
}

TEST(ApparentCommandTest, DigitsAskedForRoundAllButWholeNumbers) {
  const ToolOutcome outcome =
      RunTool({"apparent", "-", "--unit", "ft", "--digits", "3"}, kWennerFeet);
  EXPECT_EQ(outcome.exitCode, kExitDone);
  EXPECT_EQ(outcome.output,
            "a_m,a_ft,k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n"
            "3.05,10,19.2,62.8,28.7,94.2\n"
            "6.1,20,38.3,126,19.2,62.8\n");
}

TEST(ApparentCommandTest, JsonReadsBackToTheSameDoubles) {
  const ToolOutcome outcome = RunTool({"apparent", "-", "--unit", "ft", "--json"}, kWennerFeet);
  ASSERT_EQ(outcome.exitCode, kExitDone);
  const nlohmann::json json = nlohmann::json::parse(outcome.output);
  ASSERT_EQ(json["readings"].size(), 2u);
  const nlohmann::json& first = json["readings"][0];
  EXPECT_EQ(first["k_m"].get<double>(), 2 * kPi * 3.048);
  EXPECT_EQ(first["rhoa_ohm_m"].get<double>(), first["k_m"].get<double>() * 1.5);
  EXPECT_EQ(first["rhoa_ohm_ft"].get<double>(), first["rhoa_ohm_m"].get<double>() / 0.3048);
  EXPECT_EQ(first["k_ft"].get<double>(), first["k_m"].get<double>() / 0.3048);
  EXPECT_EQ(first["a_m"].get<double>(), 3.048);
  EXPECT_EQ(first["a_ft"].get<double>(), 10);
  EXPECT_FALSE(first.contains("station"));
}

TEST(ApparentCommandTest, SheetsAsTheyComeWithNoticesOnStandardError) {
  struct Case {
    const char* sheet;
    const char* output;
    const char* error;
  } cases[] = {
      {"\"Farm X, VES 3\",,\nAB/2 (ft),rho_a (ohm-ft),notes\n10,100,dry\n",
       "ab2_m,ab2_ft,mn2_m,mn2_ft,k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n3.048,10,0,0,,,30.48,100\n",
       "terrax-cli: standard input: columns not read: 'notes'\n"},
      {"a,V,I\n10,0.01,100\n",
       "a_m,a_ft,k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n10,32.808398950131235,62.83185307179586,"
       "206.14125023555073,0.006283185307179587,0.02061412502355507\n",
       "terrax-cli: standard input: every apparent resistivity is below 1 ohm-m, which soils "
       "rarely give: if column 'I' is in mA, write its header as 'I (mA)'\n"},
      {"a,V,I (mA)\n10,0.01,100\n",
       "a_m,a_ft,k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n10,32.808398950131235,62.83185307179586,"
       "206.14125023555073,6.283185307179585,20.61412502355507\n",
       ""},
  };
  for (const Case& c : cases) {
    const ToolOutcome outcome = RunTool({"apparent", "-"}, c.sheet);
    EXPECT_EQ(outcome.exitCode, kExitDone) << c.sheet;
    EXPECT_EQ(outcome.output, c.output) << c.sheet;
    EXPECT_EQ(outcome.error, c.error) << c.sheet;
  }
}

TEST(ApparentCommandTest, EachArrayGivesItsSpacingColumnsAndTheStation) {
  struct Case {
    std::vector<const char*> arguments;
    const char* sheet;
    const char* header;
  } cases[] = {
      {{"apparent", "-"}, "station,a,r\nS1,1,1\n", "station,a_m,a_ft,k_m,"},
      {{"apparent", "-", "--array", "dipole-dipole"}, "a,n,r\n1,2,1\n", "a_m,a_ft,n,k_m,"},
      {{"apparent", "-"}, "ab2,mn2,r\n10,1,1\n", "ab2_m,ab2_ft,mn2_m,mn2_ft,k_m,"},
      {{"apparent", "-"},
       "xa,xb,xm,xn,r\n0,,1,,1\n",
       "xa_m,xa_ft,xb_m,xb_ft,xm_m,xm_ft,xn_m,xn_ft,k_m,"},
      {{"apparent", "-"}, "a,b,r\n1,0.5,1\n", "a_m,a_ft,b_m,b_ft,k_m,"},
  };
  for (const Case& c : cases) {
    const ToolOutcome outcome = RunTool(c.arguments, c.sheet);
    ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
    EXPECT_EQ(outcome.output.rfind(c.header, 0), 0u) << outcome.output;
  }
  const ToolOutcome remote = RunTool({"apparent", "-"}, "xa,xb,xm,xn,r\n0,,1,,1\n");
  EXPECT_NE(remote.output.find("\n0,0,,,1,3.280839895013123,,,"), std::string::npos)
      << remote.output;
  const ToolOutcome quoted = RunTool({"apparent", "-"}, "station,a,r\n\"N, \"\"1\"\"\",1,1\n");
  EXPECT_NE(quoted.output.find("\n\"N, \"\"1\"\"\",1,"), std::string::npos) << quoted.output;
}

TEST(ApparentCommandTest, RefusalsNameTheProblemInOneLineAndPrintNothing) {
  struct Case {
    std::vector<const char*> arguments;
    const char* table;
    int exitCode;
    const char* error;
  } cases[] = {
      {{"apparent", "-"},
       "a,v,i\n10,1,0\n",
       kExitBadInput,
       "terrax-cli: standard input:2: column 'i': "},
      {{"apparent", "-"},
       "#\na;r\n5;x\n",
       kExitBadInput,
       "terrax-cli: standard input:3: column 'r': "},
      {{"apparent", "-", "--array", "sq\nuare"},
       kWennerFeet,
       kExitUsage,
       "terrax-cli: --array: no array is called 'sq\\nuare' ("},
      {{"apparent", "-", "--unit", "yd"}, kWennerFeet, kExitUsage, "terrax-cli: --unit: "},
      {{"apparent", "no/such/file.csv"},
       "",
       kExitReadFailed,
       "terrax-cli: cannot read 'no/such/file.csv': "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const ToolOutcome outcome = RunTool(c.arguments, c.table);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.error.rfind(c.error, 0), 0u) << outcome.error;
    EXPECT_EQ(std::count(outcome.error.begin(), outcome.error.end(), '\n'), 1);
  }
}

}  // namespace

#ifndef _WIN32  // Windows file names cannot hold a line feed
namespace {

TEST(ApparentCommandTest, AFileNameIsEscapedInMessages) {
  const std::string path = ::testing::TempDir() + "terrax\nsheet.csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("a,r\n10,x\n", file);
  std::fclose(file);
  const ToolOutcome outcome = RunTool({"apparent", path.c_str()});
  std::remove(path.c_str());
  EXPECT_EQ(outcome.exitCode, kExitBadInput);
  EXPECT_EQ(outcome.error, "terrax-cli: " + ::testing::TempDir() +
                               "terrax\\nsheet.csv:2: column 'r': not a number: 'x'\n");
}

}  // namespace
#endif
