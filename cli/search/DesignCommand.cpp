// The design command: the search file read (its soil perhaps from --soil),
// the files to write checked before the search, the search with its progress
// on a terminal, then the report, the winner's design and its map.
#include "DesignCommand.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "AtomicFile.h"
#include "DesignInput.h"
#include "DesignReader.h"
#include "DesignSearch.h"
#include "ErrorReport.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "OutputText.h"
#include "ProgressLine.h"
#include "SearchJson.h"
#include "SearchText.h"
#include "ShortestNumber.h"

namespace {

struct DesignArguments {
  std::string search;
  std::string soil;     // "" to take the search file's
  std::string station;  // "" without --station
  std::string out;      // "" without --out
  std::string map;      // "" without --map
  int top = 5;
  bool json = false;
};

int ReadSearch(const DesignArguments& args, ByteSource& input, DesignSearchProblem& problem) {
  std::string text, error;
  if (const int failed = ReadWholeFile(args.search, input, text)) return failed;
  nlohmann::json document;
  if (!ParseDesignText(text, false, document, error)) return Refuse(args.search, error);
  LayeredEarth soil;
  if (!args.soil.empty())
    if (const int failed = ReadSoilOption(args.soil, args.station, input, soil)) return failed;
  error = ReadDesignSearch(document, args.soil.empty() ? nullptr : &soil, problem);
  return error.empty() ? kExitDone : Refuse(args.search, error);
}

// Before the search, which may be long: whether the files asked for can be written.
int CheckOutputs(const DesignArguments& args) {
  std::string error;
  for (const std::string* file : {&args.out, &args.map})
    if (!file->empty() && !CanWriteBeside(*file, error))
      return ReportFailure(kExitWriteFailed, error);
  return kExitDone;
}

// "searching: 12 of 36 candidates analysed, cheapest safe so far costs 1490"
std::string ProgressText(const SearchProgress& progress) {
  return "searching: " + std::to_string(progress.analysed) + " of " +
         std::to_string(progress.total) + " candidates analysed, " +
         (progress.best ? "cheapest safe so far costs " + ForPeople(progress.best->cost)
                        : std::string("none safe so far"));
}

DesignSearchOutcome SearchWithProgress(const DesignSearchProblem& problem, int top) {
  ProgressLine line;
  return SearchDesigns(
      problem, top, [&line](const SearchProgress& progress) { line.Show(ProgressText(progress)); });
}

// The winner's design file, as ground reads it, and its map.
int WriteWinnerFiles(const DesignArguments& args, const SearchCandidate& winner) {
  std::string error;
  if (!args.out.empty() && !WriteFileWhole(args.out, winner.design.dump(2) + "\n", error))
    return ReportFailure(kExitWriteFailed, error);
  if (!args.map.empty()) return WriteDesignMap(args.map, winner.read, winner.results);
  return kExitDone;
}

int ReportNoSafeDesign(const DesignArguments& args, const DesignSearchProblem& problem,
                       const DesignSearchOutcome& outcome, ByteSink& output) {
  if (!outcome.closest) return Refuse(args.search, "search: the family holds no design");
  // The closest's map shows where it misses; no design file is written for it.
  if (!args.map.empty())
    if (const int failed =
            WriteDesignMap(args.map, outcome.closest->read, outcome.closest->results))
      return failed;
  std::string out;
  if (args.json)
    AppendSearchJson(problem, outcome, args.top, out);
  else
    AppendNoSafeDesignText(problem, outcome, out);
  if (const int failed = WriteOutputText(output, out)) return failed;
  return ReportFailure(kExitNoSafeDesign,
                       "no design of the family is safe" +
                           std::string(args.out.empty() ? "" : ": --out not written"));
}

int RunDesign(const DesignArguments& args, ToolStreams streams) {
  if (const int failed = CheckSoilOptions("SEARCH", args.search, args.soil, args.station))
    return failed;
  DesignSearchProblem problem;
  if (const int failed = ReadSearch(args, streams.input, problem)) return failed;
  if (const int failed = CheckOutputs(args)) return failed;
  // The winner and the runners-up shown.
  const DesignSearchOutcome outcome = SearchWithProgress(problem, args.top + 1);
  if (outcome.safest.empty()) return ReportNoSafeDesign(args, problem, outcome, streams.output);
  if (const int failed = WriteWinnerFiles(args, outcome.safest[0])) return failed;
  std::string out;
  if (args.json)
    AppendSearchJson(problem, outcome, args.top, out);
  else
    AppendSearchText(problem, outcome, args.top, out);
  return WriteOutputText(streams.output, out);
}

}  // namespace

void AddDesignCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand(
      "design",
      "The cheapest safe grounding design of the family a SEARCH file describes, each "
      "candidate analysed as ground analyses it");
  auto args = std::make_shared<DesignArguments>();
  command
      ->add_option("SEARCH", args->search,
                   "the search file, JSON: a design whose grid is its outline, with "
                   "\"search\" ranges and a \"cost\" (- for standard input)")
      ->required();
  AddSoilOptions(*command, args->soil, args->station);
  AddFileOption(*command, "--out", args->out,
                "WINNER.json: the cheapest safe design as a design file ground reads");
  AddMapOption(*command, args->map);
  command->add_option("--top", args->top, "N: the runners-up to list, 0 to 1000 (default 5)")
      ->check(CLI::Range(0, 1000));
  command->add_flag("--json", args->json, "the report as JSON");
  actions.push_back({command, [args, streams] { return RunDesign(*args, streams); }});
}
