// The report command as a whole: the study file's refusals, the example
// study's report holding its sections and ground's own figures, and the page
// written whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExitCodes.h"
#include "FolderTest.h"
#include "InputFile.h"
#include "ToolRun.h"

namespace {

// A sheet of six Wenner readings over 100 ohm-m and a small grid with its
// own soil, quick to fit and analyse.
constexpr const char* kSheet = "a,rhoa\n1,100\n2,101\n4,99\n8,100\n16,102\n32,98\n";
// One layer of 100 ohm-m, a 10 m square grid 0.5 m deep, and a 1000 A fault lasting 0.5 s.
constexpr const char* kDesign = R"({"soil": {"layers": [{"rho_ohm_m": 100}]},
  "grid": {"x_m": [0, 10], "y_m": [0, 10], "depth_m": 0.5, "diameter_m": 0.01},
  "fault": {"grid_current_a": 1000, "duration_s": 0.5}})";

// Each test works in its own folder named with this prefix.
class ReportCommandTest : public FolderTest {
 protected:
  ReportCommandTest() : FolderTest("terrax-report-") {}

  // Before each test, the sheet and the design are written into the folder that the study files
  // name beside them.
  void SetUp() override {
    FolderTest::SetUp();
    File("sheet.csv", kSheet);
    File("design.json", kDesign);
  }
};

// Each case's message follows "terrax-cli: " and the study's name as messages give it. The reading
// refusals exit as bad input, and the files that cannot be opened exit as failed reads.
TEST_F(ReportCommandTest, StudyFilesAreReadStrictly) {
  struct Case {
    const char* study;
    int exitCode;
    const char* error;  // after "terrax-cli: STUDY: "
  };
  const Case cases[] = {
      {R"({"title": "T", "design": "design.json", "colour": 1})", kExitBadInput,
       "colour: unknown key (known: title, project, site, engineer, date, sheets, soil, design)"},
      {R"({"design": "design.json"})", kExitBadInput, "title: missing"},
      {R"({"title": "T"})", kExitBadInput, "design: missing"},
      {R"({"title": 3, "design": "design.json"})", kExitBadInput, "title: must be text"},
      {R"({"title": "T", "design": "design.json", "sheets": [{"path": "sheet.csv"}]})",
       kExitBadInput, "sheets[0].layers: missing (1 to 5, or \"auto\")"},
      {R"({"title": "T", "design": "design.json",
           "sheets": [{"path": "sheet.csv", "layers": "six"}]})",
       kExitBadInput, "sheets[0].layers: a count from 1 to 5, or auto"},
      {R"({"title": "T", "design": "design.json",
           "sheets": [{"path": "sheet.csv", "layers": 2, "unit": "yd"}]})",
       kExitBadInput, "sheets[0].unit: must be \"m\" or \"ft\""},
      {R"({"title": "T", "design": "design.json",
           "sheets": [{"path": "sheet.csv", "layers": 2, "depth": 1}]})",
       kExitBadInput,
       "sheets[0].depth: unknown key (known: path, unit, layers, array, exclude, fix)"},
      {R"({"title": "T", "design": "design.json",
           "sheets": [{"path": "sheet.csv", "layers": "auto", "fix": ["rho1=5"]}]})",
       kExitBadInput, "sheets[0].fix: needs a number of layers (--layers N), not auto"},
      {R"({"title": "T", "design": "design.json", "sheets": [{"path": "sheet.csv", "layers": 1}],
           "soil": {"sheet": "other.csv"}})",
       kExitBadInput, "soil.sheet: not the path of any of the sheets"},
      {R"({"title": "T", "design": "none.json"})", kExitReadFailed,
       "design: cannot read 'none.json': No such file or directory"},
      {R"({"title": "T", "design": "design.json", "sheets": [{"path": "gone.csv", "layers": 1}]})",
       kExitReadFailed, "sheets[0]: cannot read 'gone.csv': No such file or directory"},
      {R"({"title": "T", "design": "design.json",
           "sheets": [{"path": "sheet.csv", "layers": 1, "exclude": [1]}]})",
       kExitBadInput, "sheets[0]: --exclude: line 1 holds no reading"},
  };
  // The same study.json is rewritten for each case, so every case is read on its own.
  for (const Case& c : cases) {
    const std::string study = File("study.json", c.study);
    const std::string out = (folder_ / "report.html").string();
    ExpectRefusal({"report", study.c_str(), "--out", out.c_str()}, "", c.exitCode,
                  "terrax-cli: " + InputNameInMessages(study) + ": " + c.error + "\n");
  }
  // No refused case leaves a report, or anything else, in the folder.
  EXPECT_EQ(Names(), (std::vector<std::string>{"design.json", "sheet.csv", "study.json"}));
}

// A sheet that cannot be fitted is refused in invert's words after which
// sheet it is; a design refused, in ground's.
TEST_F(ReportCommandTest, ASheetOrDesignThatFailsSaysItsOwnMessage) {
  // Two readings, too few for the three layers the study asks of it.
  File("short.csv", "a,rhoa\n1,100\n2,50\n");
  const std::string study = File("study.json", R"({"title": "T", "design": "design.json",
      "sheets": [{"path": "sheet.csv", "layers": 1}, {"path": "short.csv", "layers": 3}]})");
  const std::string out = (folder_ / "report.html").string();
  const ToolOutcome outcome = RunTool({"report", study.c_str(), "--out", out.c_str()});
  EXPECT_EQ(outcome.exitCode, kExitBadInput);
  // rfind at 0 is a prefix test: invert's message, from "3 layers need" onward, is not pinned.
  EXPECT_EQ(outcome.error.rfind("terrax-cli: " + InputNameInMessages(study) + ": sheets[1]: " +
                                    InputNameInMessages((folder_ / "short.csv").string()) +
                                    ": 3 layers need",
                                0),
            0u)
      << outcome.error;
  // The design loses its soil and the study names none, so the refusal is ground's, said of the
  // design file.
  File("design.json", R"({"grid": {"x_m": [0, 10], "y_m": [0, 10], "depth_m": 0.5,
      "diameter_m": 0.01}, "fault": {"grid_current_a": 1000, "duration_s": 0.5}})");
  const std::string noSoil = File("study.json", R"({"title": "T", "design": "design.json"})");
  ExpectRefusal({"report", noSoil.c_str(), "--out", out.c_str()}, "", kExitBadInput,
                "terrax-cli: " + InputNameInMessages((folder_ / "design.json").string()) +
                    ": soil: missing (give it there or with the study's \"soil\")\n");
}

// The example study's report must carry the same resistance, touch voltage and verdict that ground
// prints for the same design in the soil invert fits to the same sheet.
TEST_F(ReportCommandTest, TheExampleStudyHoldsItsSectionsAndGroundsFigures) {
  const std::string out = (folder_ / "report.html").string();
  const ToolOutcome outcome =
      RunTool({"report", TERRAX_EXAMPLES_DIR "/study.json", "--out", out.c_str()});
  ASSERT_EQ(outcome.exitCode, kExitDone) << outcome.error;
  EXPECT_EQ(outcome.output, "");
  const std::string html = Read(out);
  for (const char* id : {"cover", "soil", "design", "safety", "methods"})
    EXPECT_NE(html.find(std::string("<section id=\"") + id + "\">\n<h"), std::string::npos) << id;
  // The page forbids outside content and holds no script and no XML prolog.
  EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  // ground on the same design in the soil invert fitted to the same sheet.
  const ToolOutcome soil = RunTool({"invert", TERRAX_EXAMPLES_DIR "/wenner-feet.csv", "--unit",
                                    "ft", "--layers", "auto", "--json"});
  ASSERT_EQ(soil.exitCode, kExitDone);
  const std::string soilFile = File("soil.json", soil.output);
  const ToolOutcome ground =
      RunTool({"ground", TERRAX_EXAMPLES_DIR "/substation-feet.json", "--soil", soilFile.c_str()});
  ASSERT_EQ(ground.exitCode, kExitDone);
  const std::string& text = ground.output;
  // Searching from "Numerical analysis" picks that section's lines rather than earlier ones that
  // begin alike.
  const size_t numerical = text.find("Numerical analysis");
  for (const char* start : {"  resistance ", "  largest touch voltage ", "Verdict: "}) {
    // The two indented lines lose their two leading spaces but keep their labels; "Verdict: " is 9
    // characters and is skipped, so only the sentence after it is sought.
    const size_t begin = text.find(start, numerical) + (start[0] == 'V' ? 9 : 2);
    const std::string line = text.substr(begin, text.find('\n', begin) - begin);
    EXPECT_NE(html.find(line), std::string::npos) << line;
  }
}

// Escaping, a complete page, an untouched old report on failure, and a refused target that is a
// folder.
TEST_F(ReportCommandTest, TheReportIsWrittenWholeOrNotAtAll) {
  const std::string out = File("report.html", "old");
  const std::string study = File("study.json", R"({"title": "<T&>", "design": "design.json",
      "sheets": [{"path": "sheet.csv", "layers": 1}], "soil": {"sheet": "sheet.csv"}})");
  const ToolOutcome written = RunTool({"report", study.c_str(), "--out", out.c_str()});
  ASSERT_EQ(written.exitCode, kExitDone) << written.error;
  const std::string html = Read(out);
  // The title "<T&>" must reach the page escaped.
  EXPECT_NE(html.find("<h1>&lt;T&amp;&gt;</h1>"), std::string::npos);
  // "</html>\n" is 8 characters, so the page must end with it.
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
  // A study that fails leaves the old report as it was, nothing beside it.
  File("report.html", "old");
  // A header with no readings makes the sheet fail to fit.
  File("sheet.csv", "a,rhoa\n");
  EXPECT_EQ(RunTool({"report", study.c_str(), "--out", out.c_str()}).exitCode, kExitBadInput);
  EXPECT_EQ(Read(out), "old");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"design.json", "report.html", "sheet.csv", "study.json"}));
  // A report that cannot replace its target (a folder) is refused before any work.
  const std::string folder = (folder_ / "taken.html").string();
  std::filesystem::create_directory(folder);
  File("sheet.csv", kSheet);
  const ToolOutcome failed = RunTool({"report", study.c_str(), "--out", folder.c_str()});
  EXPECT_EQ(failed.exitCode, kExitWriteFailed);
  EXPECT_EQ(Names(), (std::vector<std::string>{"design.json", "report.html", "sheet.csv",
                                               "study.json", "taken.html"}));
}

}  // namespace
