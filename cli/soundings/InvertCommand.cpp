// The invert command: every sounding of a readings table fitted on all cores,
// reported in file order as CSV-style text or JSON, with an SVG picture per
// sounding on request.
#include "InvertCommand.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>

#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExcludedLines.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "InversionOutput.h"
#include "InvertSoundings.h"
#include "InvertSteps.h"
#include "OutputText.h"
#include "PlotFiles.h"
#include "ReadingColumns.h"
#include "SoundingOptions.h"
#include "SoundingPicture.h"
#include "TextCase.h"

namespace {

struct InvertArguments {
  SoundingOptions options;
  std::string layers;
  std::string plot;  // the picture's file name, or ""
  bool summary = false;
  std::vector<std::string> fixed;    // hK=VALUE and rhoK=VALUE
  bool keepGoing = false;            // fit what can be fitted, and say what could not
  std::vector<std::string> exclude;  // file lines of readings left out of the fit
};

// Pictures are SVG; another extension would mislead whoever opens them.
bool EndsInSvg(const std::string& name) {
  return name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".svg";
}

std::vector<std::string> StationsOf(const ReadingsTable& table) {
  std::vector<std::string> stations;
  for (const Sounding& sounding : table.soundings) stations.push_back(sounding.station);
  return stations;
}

// Thrown from the hand-over of results to stop fitting the soundings still
// waiting once a picture cannot be written.
struct PictureNotWritten {};

// InvertSoundings; false when `take` stopped it because a picture could not
// be written.
bool InvertUntilAPictureFails(
    const std::vector<PreparedSounding>& soundings, const InversionOptions& options,
    const std::function<void(size_t sounding, InversionResult&& result)>& take) {
  try {
    InvertSoundings(soundings, options, take);
    return true;
  } catch (const PictureNotWritten&) {
    return false;
  }
}

int ReportRefusal(const ReadingsTable& table, size_t index, size_t blamed,
                  const SoundingOptions& options, const std::string& problem) {
  return ReportFailure(kExitBadInput, RefusalMessage(table, index, blamed, options, problem));
}

int RunInvert(const InvertArguments& args, ToolStreams streams) {
  InversionOptions options;
  std::string usageError;
  if (!InversionOptionsOf(args.layers, args.fixed, UnitOf(args.options), options, usageError))
    return ReportUsageError(args.options, usageError);
  if (!args.plot.empty() && !EndsInSvg(args.plot)) {
    return ReportUsageError(
        args.options, "--plot: the picture's name must end in .svg: " + QuotedText(args.plot));
  }
  ReadingsTable table;
  if (const int failed = ReadReadingsFile(args.options, true, streams.input, table)) return failed;
  std::vector<bool> leftOut;
  if (!ReadExcludedLines(args.exclude, table, leftOut, usageError))
    return ReportUsageError(args.options, usageError);
  std::vector<PreparedSounding> soundings = PrepareSoundings(table, leftOut);
  if (!args.keepGoing) {
    const std::string refusal = FirstRefusal(table, soundings, options, args.options);
    if (!refusal.empty()) return ReportFailure(kExitBadInput, refusal);
  }
  PictureFiles pictures(args.plot, StationsOf(table));
  std::string plotError;
  if (!pictures.CheckFolder(plotError)) return ReportFailure(kExitWriteFailed, plotError);
  InvertOutput output(table, args.options.json, args.summary, args.options.digits);
  size_t unfitted = table.soundings.size();  // the first sounding the fit refused, if any
  size_t unfittedReading = 0;                // and the reading its error blames
  std::string fitError;
  bool anyRefused = false;
  const auto take = [&](size_t index, InversionResult&& result) {
    if (!result.error.empty() && args.keepGoing) {
      anyRefused = true;
      std::string message =
          RefusalMessage(table, index, result.errorReading, args.options, result.error);
      ReportFailure(kExitBadInput, message);
      output.AddRefusal(index, std::move(message));
      return;
    }
    if (!result.error.empty()) {
      if (fitError.empty()) {
        unfitted = index;
        unfittedReading = result.errorReading;
        fitError = result.error;
      }
      return;
    }
    if (pictures.Wanted()) {
      const bool feet = UnitOf(args.options) == LengthUnit::Feet;
      const std::string svg = SoundingPictureSvg(table, index, result, args.options.file, feet);
      if (!pictures.Write(index, svg, plotError)) throw PictureNotWritten{};
    }
    for (const std::string& notice : SuspectReadingNotices(table, index, result, args.options))
      ReportNotice(notice);
    output.Add(index, std::move(result));
  };
  if (!InvertUntilAPictureFails(soundings, options, take))
    return ReportFailure(kExitWriteFailed, plotError);
  if (!fitError.empty())
    return ReportRefusal(table, unfitted, unfittedReading, args.options, fitError);
  // The one sounding of a table without stations, refused, is already reported.
  if (anyRefused && !HasStationColumn(table)) return kExitBadInput;
  soundings = {};  // the output needs only the results: free the prepared readings first
  const int written = output.Write(streams.output);
  return written == kExitDone && anyRefused ? kExitBadInput : written;
}

}  // namespace

void AddInvertCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand(
      "invert", "The best-fitting layered earth of each sounding (by station) of a readings FILE");
  auto args = std::make_shared<InvertArguments>();
  command->add_option("FILE", args->options.file, "the readings table (- for standard input)")
      ->required();
  command
      ->add_option("--layers", args->layers,
                   "N: the number of layers, 1 to " + std::to_string(kMostLayers) +
                       ", or auto: the fewest the readings need and determine")
      ->required();
  AddFileOption(
      *command, "--plot", args->plot,
      "OUT.svg: the sounding curve and the layer model as a picture (with several stations, "
      "one file each, the station's name before the extension)");
  command->add_flag("--summary", args->summary,
                    "one CSV line per sounding (station, layers, RMS, each layer's resistivity "
                    "and thickness), or with --json an array \"summary\"");
  command
      ->add_option("--fix", args->fixed,
                   "hK=VALUE or rhoK=VALUE, again for more: layer K's thickness (in the unit of "
                   "the file) or resistivity (ohm-m) held at a known value")
      ->allow_extra_args(false);
  command->add_flag(
      "--keep-going", args->keepGoing,
      "fit every sounding that can be fitted, report each that cannot, exit 4 at the end");
  command
      ->add_option("--exclude", args->exclude,
                   "LINE[,LINE...]: leave the readings on these lines of the file out of the "
                   "fit (they stay in the fitted table, marked excluded)")
      ->delimiter(',')
      ->allow_extra_args(false);
  AddArrayAndUnitOptions(*command, args->options);
  AddOutputOptions(*command, args->options);
  actions.push_back({command, [args, streams] { return RunInvert(*args, streams); }});
}
