// The command line as a user types it: arguments, help, usage errors and
// their exit codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExitCodes.h"
#include "ToolRun.h"

namespace {

TEST(CommandLineTest, NumberCommandsTakeTheirTextsAsTheyAre) {
  struct Case {
    std::vector<const char*> arguments;
    const char* output;
  } cases[] = {
      {{"rho", "50", "2.0", "2.0"}, "314.2\n"},
      {{"rho", "50", "-2.0", "2.0"}, "-314.2\n"},
      {{"parse", "-.5"}, "BFE0000000000000\tBFFE8000000000000000\n"},
      {{"parse", "-x"}, "8000000000000000\t80000000000000000000\n"},
      {{"parse", "--"}, "8000000000000000\t80000000000000000000\n"},
      {{"format", "-5", "#;(#)"}, "(5)\n"},
      {{"format", "5", "\\\t#"}, "\t5\n"},  // raw fields: only the batch escapes
      {{"digits", "-2.5", "15"}, "250000000000000\t1\t1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const ToolOutcome outcome = RunTool(c.arguments);
    EXPECT_EQ(outcome.exitCode, kExitDone);
    EXPECT_EQ(outcome.output, c.output);
    EXPECT_EQ(outcome.error, "");
  }
}

TEST(CommandLineTest, UsageErrorsSayWhatIsExpectedInOneLine) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  } cases[] = {
      {{"rho", "50"}, "terrax-cli: usage: rho A V I\n"},
      {{"rho", "50", "2", "2", "2"}, "terrax-cli: usage: rho A V I\n"},
      {{"digits", "1", "0"}, "terrax-cli: bad N '0': a count from 1 to 65535\n"},
      {{"batch", "x"},
       "terrax-cli: The following argument was not expected: x (terrax-cli batch --help)\n"},
      {{"nope"},
       "terrax-cli: The following argument was not expected: nope (terrax-cli --help lists the "
       "commands)\n"},
      {{"no\x1B[2J\rpe"},
       "terrax-cli: The following argument was not expected: no\\x1B[2J\\rpe (terrax-cli --help "
       "lists the commands)\n"},
      {{},
       "terrax-cli: usage: terrax-cli COMMAND ARGUMENTS (parse TEXT, rhovalue A V I, rho A V I, "
       "format VALUE MASK, general VALUE, digits VALUE N, batch, apparent FILE, forward, "
       "invert FILE, ground DESIGN, design SEARCH, report STUDY)\n"},
  };
  for (const Case& c : cases) ExpectRefusal(c.arguments, "", kExitUsage, c.error);
}

TEST(CommandLineTest, EveryCommandHasHelp) {
  for (const char* command : {"parse", "rhovalue", "rho", "format", "general", "digits", "batch",
                              "apparent", "forward", "invert"}) {
    SCOPED_TRACE(command);
    const ToolOutcome outcome = RunTool({command, "--help"});
    EXPECT_EQ(outcome.exitCode, kExitDone);
    EXPECT_NE(outcome.output.find(std::string("Usage: terrax-cli ") + command), std::string::npos);
  }
  const ToolOutcome outcome = RunTool({"--help"});
  EXPECT_EQ(outcome.exitCode, kExitDone);
  EXPECT_NE(outcome.output.find("batch"), std::string::npos);
  EXPECT_NE(outcome.output.find("soundings, from field sheets of readings"), std::string::npos);
}

TEST(CommandLineTest, TheSoundingCommandsHelpListsColumnsNamesAndUnits) {
  for (const char* command : {"apparent", "forward", "invert"}) {
    const std::string help = RunTool({command, "--help"}).output;
    for (const char* text :
         {"ab2, mn2 (AB/2, MN/2", "rhoa (rho_a, rho, resistivity, apparent resistivity)",
          "b (burial depth: depth, pin depth, probe depth)", "station (traverse, line, sounding)",
          "units may be spelt out (feet, metres, ohms, ohm-meters)",
          "Units of length: m, cm, mm, ft, in.", "Units of current: A, mA.",
          "Units of resistivity: ohm-m, ohm-ft, ohm-cm."}) {
      EXPECT_NE(help.find(text), std::string::npos) << command << ": " << text;
    }
  }
}

TEST(CommandLineTest, OptionValuesIgnoreCase) {
  const char sheet[] = "a,r\n10,1.5\n20,0.5\n";
  EXPECT_EQ(RunTool({"apparent", "-", "--unit", "FT"}, sheet).output,
            RunTool({"apparent", "-", "--unit", "ft"}, sheet).output);
  EXPECT_EQ(RunTool({"apparent", "-", "--array", "WENNER"}, sheet).output,
            RunTool({"apparent", "-", "--array", "wenner"}, sheet).output);
  const ToolOutcome automatic = RunTool({"invert", "-", "--layers", "AUTO"}, "a,rhoa\n1,10\n");
  EXPECT_EQ(automatic.exitCode, kExitDone) << automatic.error;
}

TEST(CommandLineTest, BatchReadsItsInput) {
  const ToolOutcome outcome = RunTool({"batch"}, "rho\t50\t2.0\t2.0\nrho\t1\n");
  EXPECT_EQ(outcome.exitCode, kExitDone);
  EXPECT_EQ(outcome.output, "314.2\nERR: usage: rho A V I\n");
}

}  // namespace
