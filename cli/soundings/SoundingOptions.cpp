// Options shared by the sounding commands, and reading their readings file.
#include "SoundingOptions.h"

#include <CLI/CLI.hpp>

#include "ElectrodeArrayNames.h"
#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExitCodes.h"
#include "InputFile.h"
#include "ReadingsTableUnits.h"

namespace {

std::string ArrayNameList() {
  std::string names;
  for (const ElectrodeArrayName& entry : ElectrodeArrayNameTable)
    names += (names.empty() ? "" : "|") + std::string(entry.name);
  return names;
}

std::string ReadingsFileName(const SoundingOptions& options) {
  return options.file == "-" ? "standard input" : options.file;
}

}  // namespace

void AddArrayAndUnitOptions(CLI::App& command, SoundingOptions& options) {
  options.command = command.get_name();
  command.footer(ReadingsTableHelp());
  command.add_option("--array", options.arrayName,
                     ArrayNameList() + " (inferred from the columns where they leave no doubt)");
  command
      .add_option("--unit", options.unitName,
                  "m|ft: the unit of every length in the options and of the file's lengths "
                  "that the header gives no unit")
      ->transform(CLI::IsMember({"m", "ft"}, CLI::ignore_case));
}

void AddOutputOptions(CLI::App& command, SoundingOptions& options) {
  command.add_flag("--json", options.json, "JSON instead of CSV");
  command
      .add_option("--digits", options.digits,
                  "N: significant digits of the numbers in CSV and JSON, 1 to 17 (default: the "
                  "shortest form that reads back to the same double)")
      ->check(CLI::Range(1, 17));
}

LengthUnit UnitOf(const SoundingOptions& options) {
  return options.unitName == "ft" ? LengthUnit::Feet : LengthUnit::Metres;
}

int ReportUsageError(const SoundingOptions& options, const std::string& message) {
  return ReportFailure(kExitUsage, message + " (terrax-cli " + options.command + " --help)");
}

std::string ReadingsTableHelp() {
  std::string help =
      "A readings table: a header of column names (in any case), then one reading per line, "
      "separated by tabs, ';' or ','. Columns: a (spacing); a, n; ab2, mn2 (AB/2, MN/2; ab2 "
      "alone with rhoa: the ideal limit MN -> 0); xa, xb, xm, xn; b (burial depth: depth, pin "
      "depth, probe depth); v and i (voltage, current), r (resistance) or rhoa (rho_a, rho, "
      "resistivity, apparent resistivity); station (traverse, line, sounding). Other columns are "
      "not read. A name may end in its unit, as in 'a (ft)' or 'i [mA]'; units may be spelt out "
      "(feet, metres, ohms, ohm-meters).";
  for (Quantity quantity : {Quantity::Length, Quantity::Resistance, Quantity::Voltage,
                            Quantity::Current, Quantity::Resistivity}) {
    help += std::string(" Units of ") + QuantityName(quantity) + ": " + UnitNames(quantity) + ".";
  }
  return help;
}

std::string FileNameInMessages(const SoundingOptions& options) {
  return InputNameInMessages(options.file);
}

bool ArrayOf(const SoundingOptions& options, std::optional<ElectrodeArray>& array,
             std::string& error) {
  array.reset();
  if (options.arrayName.empty()) return true;
  ElectrodeArray named;
  if (!FindElectrodeArray(options.arrayName, named)) {
    error = "--array: no array is called " + QuotedText(options.arrayName) + " (" +
            ArrayNameList() + ")";
    return false;
  }
  array = named;
  return true;
}

bool ReadingsOptionsOf(const SoundingOptions& options, bool measurementsRequired,
                       ReadingsOptions& readings, std::string& error) {
  readings.unit = UnitOf(options);
  readings.measurementsRequired = measurementsRequired;
  return ArrayOf(options, readings.array, error);
}

int ReadReadingsQuietly(const SoundingOptions& options, bool measurementsRequired,
                        ByteSource& standardInput, ReadingsTable& table, std::string& message) {
  ReadingsOptions readingsOptions;
  if (!ReadingsOptionsOf(options, measurementsRequired, readingsOptions, message))
    return kExitUsage;
  std::string text;
  if (!ReadInputFile(options.file, standardInput, text, message)) return kExitReadFailed;
  ReadingsError error;
  if (!ReadReadingsTable(text, readingsOptions, table, error)) {
    message = DescribeReadingsError(ReadingsFileName(options), error);
    return kExitBadInput;
  }
  return kExitDone;
}

int ReadReadingsFile(const SoundingOptions& options, bool measurementsRequired,
                     ByteSource& standardInput, ReadingsTable& table) {
  std::string message;
  const int failed =
      ReadReadingsQuietly(options, measurementsRequired, standardInput, table, message);
  if (failed == kExitUsage) return ReportUsageError(options, message);
  if (failed) return ReportFailure(failed, message);
  for (const std::string& notice : table.notices) {
    ReportNotice(FileNameInMessages(options) + ": " + notice);
  }
  return kExitDone;
}
