// The ground command: the design read and checked whole (its size before
// anything else is computed), then the limits, the IEEE 80 equations, the
// numerical analysis, the map and the report.
#include "GroundCommand.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "DesignAssessment.h"
#include "DesignFileHelp.h"
#include "DesignInput.h"
#include "DesignReader.h"
#include "DesignSettings.h"
#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExitCodes.h"
#include "FiniteResults.h"
#include "GroundingJson.h"
#include "GroundingText.h"
#include "OutputText.h"
#include "ProgressLine.h"

namespace {

struct GroundArguments {
  std::string design;
  std::string soil;     // "" to take the design's
  std::string station;  // "" without --station
  std::string map;      // "" without --map
  int mostIterations = kDefaultMostIterations;
  std::string solver;  // "" to choose by size
  bool json = false;
  std::vector<std::string> settings;  // --set PATH=VALUE, in order
};

int RefuseSetting(const std::string& setting, const std::string& problem) {
  return ReportFailure(kExitUsage, "--set " + QuotedText(setting) + ": " + problem);
}

// The last --set whose path a refusal of the design names (the path itself
// or a place within its value); null when the refusal is the file's.
const std::string* SettingRefused(const std::vector<std::string>& settings,
                                  const std::string& refusal) {
  for (auto setting = settings.rbegin(); setting != settings.rend(); ++setting) {
    const std::string path = SettingPath(*setting);
    if (!path.empty() && refusal.compare(0, path.size(), path) == 0 &&
        std::string(":.[").find(refusal[path.size()]) != std::string::npos)
      return &*setting;
  }
  return nullptr;
}

// The design, changed by --set, with its soil from --soil when given; exit
// code 0 or the failure's.
int ReadDesignAndSoil(const GroundArguments& args, ByteSource& input, GroundingDesign& design) {
  std::string text, error;
  if (const int failed = ReadWholeFile(args.design, input, text)) return failed;
  nlohmann::json document;
  if (!ParseDesignText(text, true, document, error)) return Refuse(args.design, error);
  for (const std::string& setting : args.settings)
    if (!SetDesignValue(setting, document, error)) return RefuseSetting(setting, error);
  if (!ReadDesignDocument(document, design, error)) {
    const std::string* setting = SettingRefused(args.settings, error);
    return setting ? RefuseSetting(*setting, error) : Refuse(args.design, error);
  }
  if (args.soil.empty()) {
    if (!design.soil) return Refuse(args.design, "soil: missing (give it here or with --soil)");
    return kExitDone;
  }
  LayeredEarth soil;
  if (const int failed = ReadSoilOption(args.soil, args.station, input, soil)) return failed;
  design.soil = soil;
  return kExitDone;
}

SolverChoice SolverAsked(const GroundArguments& args) {
  return args.solver.empty()           ? SolverChoice::kBySize
         : args.solver == "compressed" ? SolverChoice::kCompressed
                                       : SolverChoice::kDense;
}

int CheckDesign(const GroundArguments& args, const GroundingDesign& design,
                std::vector<Segment>& segments) {
  const std::string problem = ProblemBeforeAnalysis(design, segments, SolverAsked(args));
  return problem.empty() ? kExitDone : Refuse(args.design, problem);
}

// The assessment, its stages shown on a terminal while a long one runs.
GroundingResults AssessWithProgress(const GroundingDesign& design,
                                    const std::vector<Segment>& segments, int mostIterations,
                                    SolverChoice solver) {
  ProgressLine line;
  return AssessDesign(
      design, segments, mostIterations, solver, [&line](const char* stage, double share) {
        line.Show(std::string("analysing: ") + stage + ", " + PercentDone(share) + " done");
      });
}

int RunGround(const GroundArguments& args, ToolStreams streams) {
  if (const int failed = CheckSoilOptions("DESIGN", args.design, args.soil, args.station))
    return failed;
  GroundingDesign design;
  if (const int failed = ReadDesignAndSoil(args, streams.input, design)) return failed;
  std::vector<Segment> segments;
  if (const int failed = CheckDesign(args, design, segments)) return failed;
  const GroundingResults results =
      AssessWithProgress(design, segments, args.mostIterations, SolverAsked(args));
  const std::string unfinished = AnalysisRefusal(results);
  if (!unfinished.empty()) return Refuse(args.design, unfinished);
  if (!args.map.empty())
    if (const int failed = WriteDesignMap(args.map, design, results)) return failed;
  std::string out;
  if (args.json)
    AppendGroundingJson(results, out);
  else
    AppendGroundingText(design, results, out);
  return WriteOutputText(streams.output, out);
}

}  // namespace

std::string AnalysisRefusal(const GroundingResults& results) {
  if (!results.numerical.converged)
    return "the analysis did not converge: conjugate gradients reached " +
           std::to_string(results.numerical.iterations) +
           " iterations (--max-iterations) before their tolerance";
  const std::string unfinite = NonFiniteFigure(results);
  if (!unfinite.empty())
    return unfinite +
           " would be no finite number: the design's values are beyond what the analysis can "
           "compute";
  return "";
}

void AddGroundCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand(
      "ground",
      "A grounding DESIGN's resistance and touch and step voltages against IEEE Std 80's limits");
  auto args = std::make_shared<GroundArguments>();
  command->add_option("DESIGN", args->design, "the design file, JSON (- for standard input)")
      ->required();
  AddSoilOptions(*command, args->soil, args->station);
  AddMapOption(*command, args->map);
  command
      ->add_option("--max-iterations", args->mostIterations,
                   "N: the most iterations of the solver (default " +
                       std::to_string(kDefaultMostIterations) +
                       ", far beyond the 20 to 50 it takes on grids)")
      ->check(CLI::PositiveNumber);
  command
      ->add_option("--solver", args->solver,
                   "dense|compressed: keep the coupling matrix whole or compressed (default: "
                   "compressed from " +
                       std::to_string(kCompressedFromSegments) + " segments, where it is faster)")
      ->check(CLI::IsMember({"dense", "compressed"}));
  command->add_flag("--json", args->json, "the report as JSON");
  command
      ->add_option("--set", args->settings,
                   "PATH=VALUE: one value of the design changed for this run (repeatable), the "
                   "path as messages write it (rods[0].length_m), the value JSON or else text")
      ->allow_extra_args(false);
  command->footer(DesignFileHelp());
  actions.push_back({command, [args, streams] { return RunGround(*args, streams); }});
}
