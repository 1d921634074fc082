// The ground command: the design read and checked whole (its size before
// anything else is computed), then the limits, the IEEE 80 equations, the
// numerical analysis, the map and the report.
#include "GroundCommand.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "AtomicFile.h"
#include "DesignAssessment.h"
#include "DesignFileHelp.h"
#include "DesignReader.h"
#include "DesignSettings.h"
#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExitCodes.h"
#include "FencePosts.h"
#include "FileOption.h"
#include "FiniteResults.h"
#include "GroundingJson.h"
#include "GroundingMap.h"
#include "GroundingText.h"
#include "InputFile.h"
#include "OutputText.h"
#include "SoilLayers.h"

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

// Reads a file; on failure reports it (exit 3) and returns the exit code.
int ReadWholeFile(const std::string& file, ByteSource& input, std::string& text) {
  std::string error;
  return ReadInputFile(file, input, text, error) ? kExitDone
                                                 : ReportFailure(kExitReadFailed, error);
}

int Refuse(const std::string& file, const std::string& problem) {
  return ReportFailure(kExitBadInput, InputNameInMessages(file) + ": " + problem);
}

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
  if (const int failed = ReadWholeFile(args.soil, input, text)) return failed;
  LayeredEarth soil;
  if (!ReadSoilFile(text, args.station, soil, error)) return Refuse(args.soil, error);
  design.soil = soil;
  return kExitDone;
}

SolverChoice SolverAsked(const GroundArguments& args) {
  return args.solver.empty()          ? SolverChoice::kBySize
         : args.solver == "compressed" ? SolverChoice::kCompressed
                                       : SolverChoice::kDense;
}

int CheckDesign(const GroundArguments& args, const GroundingDesign& design,
                std::vector<Segment>& segments) {
  const std::string problem = ProblemBeforeAnalysis(design, segments, SolverAsked(args));
  return problem.empty() ? kExitDone : Refuse(args.design, problem);
}

int RunGround(const GroundArguments& args, ToolStreams streams) {
  if (!args.station.empty() && args.soil.empty())
    return ReportFailure(kExitUsage, "--station chooses a sounding of --soil, which is not given");
  if (args.design == "-" && args.soil == "-")
    return ReportFailure(kExitUsage, "DESIGN and --soil cannot both be standard input");
  GroundingDesign design;
  if (const int failed = ReadDesignAndSoil(args, streams.input, design)) return failed;
  std::vector<Segment> segments;
  if (const int failed = CheckDesign(args, design, segments)) return failed;
  const GroundingResults results =
      AssessDesign(design, segments, args.mostIterations, SolverAsked(args));
  if (!results.numerical.converged)
    return Refuse(args.design, "the analysis did not converge: conjugate gradients reached " +
                                   std::to_string(results.numerical.iterations) +
                                   " iterations (--max-iterations) before their tolerance");
  const std::string unfinite = NonFiniteFigure(results);
  if (!unfinite.empty())
    return Refuse(args.design, unfinite +
                                   " would be no finite number: the design's values are "
                                   "beyond what the analysis can compute");
  if (!args.map.empty()) {
    const std::string svg =
        GroundingMapSvg(design.conductors, FenceRequests(design), results.numerical, results.limits,
                        results.places, results.conductorSizes);
    std::string error;
    if (!WriteFileWhole(args.map, svg, error)) return ReportFailure(kExitWriteFailed, error);
  }
  std::string out;
  if (args.json)
    AppendGroundingJson(results, out);
  else
    AppendGroundingText(design, results, out);
  return WriteOutputText(streams.output, out);
}

}  // namespace

void AddGroundCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand(
      "ground",
      "A grounding DESIGN's resistance and touch and step voltages against IEEE Std 80's limits");
  auto args = std::make_shared<GroundArguments>();
  command->add_option("DESIGN", args->design, "the design file, JSON (- for standard input)")
      ->required();
  AddFileOption(*command, "--soil", args->soil,
                "SOIL.json: the soil from the output of invert --json, instead of the design's");
  command->add_option("--station", args->station, "NAME: the station of --soil whose soil to take");
  AddFileOption(*command, "--map", args->map,
                "OUT.svg: the touch voltage over the conductors' plan as a picture");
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
