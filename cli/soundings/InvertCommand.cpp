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
#include "FixedParameters.h"
#include "InversionOutput.h"
#include "InvertSoundings.h"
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
  std::vector<std::string> fixed;  // hK=VALUE and rhoK=VALUE
  bool keepGoing = false;          // fit what can be fitted, and say what could not
  std::vector<std::string> exclude;  // file lines of readings left out of the fit
};

bool ReadLayerCount(const std::string& text, int& layers) {
  if (EqualIgnoringCase(text, "auto")) {
    layers = kAutomaticLayerCount;
    return true;
  }
  layers = text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMostLayers ? text[0] - '0' : -1;
  return layers > 0;
}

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

// The reading a problem blames (counting from 1 among the sounding's, 0 for
// none), so that the message points where the reader's do: FILE:LINE, and
// says where on the line it was read. The problem then loses the reading's
// place in the sounding, which the line replaces. Null and the problem as it
// is when no reading is blamed.
const Reading* BlamedReading(const ReadingsTable& table, size_t index, size_t blamed,
                             std::string& problem) {
  const std::string place = blamed == 0 ? std::string() : ReadingPlace(blamed);
  if (blamed == 0 || problem.compare(0, place.size(), place) != 0) return nullptr;
  problem.erase(0, place.size());
  return &table.readings[table.soundings[index].readings[blamed - 1]];
}

// Where a message points: the file, the reading's line and, with stations,
// the station, then the reading's spacing; without a reading, the file and
// the station.
std::string PlaceInMessages(const ReadingsTable& table, size_t index, const Reading* reading,
                            const SoundingOptions& options) {
  std::string where = FileNameInMessages(options);
  if (reading) where += ":" + std::to_string(reading->line);
  if (HasStationColumn(table)) where += ": station " + QuotedText(table.soundings[index].station);
  if (reading) {
    where += HasStationColumn(table) ? ", " : ": ";
    where += ReadingSpacingText(table, *reading, UnitOf(options) == LengthUnit::Feet);
  }
  return where;
}

// Why a sounding was not fitted, naming the file, the line and spacing of
// the reading to blame if any and, with stations, the station.
std::string RefusalMessage(const ReadingsTable& table, size_t index, size_t blamed,
                           const SoundingOptions& options, std::string problem) {
  const Reading* reading = BlamedReading(table, index, blamed, problem);
  return PlaceInMessages(table, index, reading, options) + ": " + problem;
}

// One notice for each reading of a fit that stands far out from the others.
void ReportSuspectReadings(const ReadingsTable& table, size_t index, const InversionResult& result,
                           const SoundingOptions& options) {
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    const FittedReading& fitted = result.fitted[i];
    if (!fitted.suspect) continue;
    const Reading& reading = table.readings[table.soundings[index].readings[i]];
    std::string notice = PlaceInMessages(table, index, &reading, options) + ": ";
    AppendForPeople(fitted.observed, notice);
    notice += " ohm-m lies a factor ";
    const bool below = fitted.othersRatio < 1;
    AppendForPeople(below ? 1 / fitted.othersRatio : fitted.othersRatio, notice);
    notice += below ? " below" : " above";
    notice += " the fit of the other readings: a slip in writing it down? --exclude " +
              std::to_string(reading.line) + " leaves it out of the fit";
    ReportNotice(notice);
  }
}

int ReportRefusal(const ReadingsTable& table, size_t index, size_t blamed,
                  const SoundingOptions& options, const std::string& problem) {
  return ReportFailure(kExitBadInput, RefusalMessage(table, index, blamed, options, problem));
}

// The options of the fit; false with a usage error.
bool InversionOptionsOf(const InvertArguments& args, InversionOptions& options,
                        std::string& error) {
  if (!ReadLayerCount(args.layers, options.layers)) {
    error = "--layers: a count from 1 to " + std::to_string(kMostLayers) + ", or auto";
    return false;
  }
  if (!args.fixed.empty() && options.layers == kAutomaticLayerCount) {
    error = "--fix: needs a number of layers (--layers N), not auto";
    return false;
  }
  const double metresPerUnit = UnitOf(args.options) == LengthUnit::Feet ? kMetresPerFoot : 1;
  return ReadFixedParameters(args.fixed, options.layers, metresPerUnit, options.fixed, error);
}

// Refuses, before anything is fitted or written, a sounding that cannot
// support the layers asked for.
int CheckEverySounding(const ReadingsTable& table, const std::vector<PreparedSounding>& soundings,
                       const InversionOptions& options, const SoundingOptions& soundingOptions) {
  for (size_t index = 0; index < soundings.size(); ++index) {
    const PreparedSounding& sounding = soundings[index];
    const std::string problem = InversionRefusal(sounding, options);
    const size_t blamed = problem == sounding.error ? sounding.errorReading : 0;
    if (!problem.empty()) return ReportRefusal(table, index, blamed, soundingOptions, problem);
  }
  return kExitDone;
}

int RunInvert(const InvertArguments& args, ToolStreams streams) {
  InversionOptions options;
  std::string usageError;
  if (!InversionOptionsOf(args, options, usageError))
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
    if (const int failed = CheckEverySounding(table, soundings, options, args.options))
      return failed;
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
    ReportSuspectReadings(table, index, result, args.options);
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
  command->add_option("--layers", args->layers,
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
