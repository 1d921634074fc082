// The report command: the study read, its analyses run, the page written
// whole or not at all.
#include "ReportCommand.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "AtomicFile.h"
#include "ErrorReport.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "InputFile.h"
#include "ReportPage.h"
#include "StudyAnalysis.h"
#include "StudyFile.h"

namespace {

struct ReportArguments {
  std::string study;
  std::string out;
};

// Each failure returns the code ReportFailure gives back. The page is written only after every
// earlier step has succeeded.
int RunReport(const ReportArguments& args, ToolStreams streams) {
  std::string error;
  // Checked first, so a report that could not be written fails before the study is read and
  // analysed.
  if (!CanWriteBeside(args.out, error)) return ReportFailure(kExitWriteFailed, error);
  std::string text;
  if (!ReadInputFile(args.study, streams.input, text, error))
    return ReportFailure(kExitReadFailed, error);
  Study study;
  if (!ReadStudy(text, args.study, study, error))
    return ReportFailure(kExitBadInput, InputNameInMessages(args.study) + ": " + error);
  StudyAnalysis analysis;
  // AnalyseStudy reports its own failures; its nonzero code is passed on unchanged.
  if (const int failed = AnalyseStudy(study, args.study, streams.input, analysis)) return failed;
  if (!WriteFileWhole(args.out, ReportPage(study, analysis), error))
    return ReportFailure(kExitWriteFailed, error);
  return kExitDone;
}

}  // namespace

void AddReportCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand(
      "report", "A grounding STUDY, from its field sheets to the verdict, as one HTML report");
  // Shared, so the fields CLI11 fills at parse time outlive this function and are still there when
  // the stored action runs.
  auto args = std::make_shared<ReportArguments>();
  command->add_option("STUDY", args->study, "the study file, JSON (see the README)")->required();
  AddFileOption(*command, "--out", args->out, "REPORT.html: the report, written whole")->required();
  // The action captures the pointer rather than the fields, so it reads the values parsed for this
  // subcommand.
  actions.push_back({command, [args, streams] { return RunReport(*args, streams); }});
}
