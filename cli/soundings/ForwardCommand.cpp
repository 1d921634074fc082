// The forward command: a layered earth and spacings (or a readings file's
// electrodes) in, apparent resistivities out as CSV or JSON.
#include "ForwardCommand.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <memory>

#include "ErrorReport.h"
#include "ExitCodes.h"
#include "ForwardLayouts.h"
#include "ForwardModel.h"
#include "JsonWriter.h"
#include "NumberList.h"
#include "OutputText.h"
#include "ReadingColumns.h"
#include "ShortestNumber.h"
#include "SoundingOptions.h"

namespace {

struct ForwardArguments {
  SoundingOptions options;
  std::vector<std::string> rho, thickness, a, n, ab2, mn2;
};

bool ReadEarth(const ForwardArguments& args, double metresPerUnit, LayeredEarth& earth,
               std::string& error) {
  if (!ReadPositiveNumbers("--rho", args.rho, 1, earth.resistivity, error) ||
      !ReadPositiveNumbers("--thickness", args.thickness, metresPerUnit, earth.thickness, error))
    return false;
  if (earth.thickness.size() + 1 == earth.resistivity.size()) return true;
  error = "--thickness: " + std::to_string(earth.resistivity.size()) + " layers need " +
          std::to_string(earth.resistivity.size() - 1) + " thicknesses";
  return false;
}

// The layouts of the spacing options; 0, or the exit code of a reported failure.
int LayoutsOfOptions(const ForwardArguments& args, double metresPerUnit,
                     DistinctLayouts& distinct) {
  std::vector<Electrodes> layouts;
  std::string error;
  std::optional<ElectrodeArray> array;
  SpacingLists spacings;
  if (!ArrayOf(args.options, array, error) ||
      !ReadPositiveNumbers("--a", args.a, metresPerUnit, spacings.a, error) ||
      !ReadPositiveNumbers("--n", args.n, 1, spacings.n, error) ||
      !ReadPositiveNumbers("--ab2", args.ab2, metresPerUnit, spacings.ab2, error) ||
      !ReadPositiveNumbers("--mn2", args.mn2, metresPerUnit, spacings.mn2, error) ||
      !LayoutsFromSpacings(array, spacings, layouts, error))
    return ReportUsageError(args.options, error);
  distinct = FindDistinctLayouts(layouts);
  return kExitDone;
}

// The layouts of the readings file's rows, each distinct one once; 0, or the
// exit code of a reported failure.
int LayoutsOfFile(const ForwardArguments& args, ByteSource& input, ReadingsTable& table,
                  DistinctLayouts& layouts) {
  if (!(args.a.empty() && args.n.empty() && args.ab2.empty() && args.mn2.empty()))
    return ReportUsageError(args.options,
                            "give the spacings as options or as a readings FILE, not both");
  if (const int failed = ReadReadingsFile(args.options, false, input, table)) return failed;
  layouts = FindDistinctLayouts(table.readings.size(), [&](size_t i) -> const Electrodes& {
    return table.LayoutOf(table.readings[i]).electrodes;
  });
  return kExitDone;
}

// With a readings file, each reading's station and spacings and its
// apparent resistivity, as objects beside the two lists.
void WriteReadingsJson(const ReadingsTable& table, const Eigen::VectorXd& rhoa,
                       PiecewiseOutput& out) {
  JsonWriter& json = out.Json();
  json.Key("readings");
  json.BeginArray();
  for (size_t i = 0; i < table.readings.size(); ++i) {
    const double value = rhoa[static_cast<Eigen::Index>(i)];
    json.BeginObject();
    WriteReadingColumns(table, table.readings[i], json);
    json.Key("rhoa_ohm_m");
    json.Number(value);
    json.Key("rhoa_ohm_ft");
    json.Number(OhmFeetFromOhmMetres(value));
    json.EndObject();
    out.WriteWhenFull();
  }
  json.EndArray();
}

void WriteForwardJson(const ReadingsTable* table, const Eigen::VectorXd& rhoa,
                      PiecewiseOutput& out) {
  JsonWriter& json = out.Json();
  json.BeginObject();
  json.Key("rhoa_ohm_m");
  json.BeginArray();
  for (double value : rhoa) {
    json.Number(value);
    out.WriteWhenFull();
  }
  json.EndArray();
  json.Key("rhoa_ohm_ft");
  json.BeginArray();
  for (double value : rhoa) {
    json.Number(OhmFeetFromOhmMetres(value));
    out.WriteWhenFull();
  }
  json.EndArray();
  if (table) WriteReadingsJson(*table, rhoa, out);
  json.EndObject();
  out.Text() += '\n';
}

// With a readings file, each row begins with its reading's station and
// spacings.
void WriteForwardCsv(const ReadingsTable* table, const Eigen::VectorXd& rhoa,
                     PiecewiseOutput& out) {
  out.Text() += (table ? ReadingColumnNames(*table) : "") + "rhoa_ohm_m,rhoa_ohm_ft\n";
  for (Eigen::Index i = 0; i < rhoa.size(); ++i) {
    if (table)
      AppendReadingColumns(*table, table->readings[static_cast<size_t>(i)], out.Digits(),
                           out.Text());
    AppendCsvRow({rhoa[i], OhmFeetFromOhmMetres(rhoa[i])}, out.Digits(), out.Text());
    out.WriteWhenFull();
  }
}

int RunForward(const ForwardArguments& args, ToolStreams streams) {
  const double metresPerUnit = UnitOf(args.options) == LengthUnit::Feet ? kMetresPerFoot : 1;
  LayeredEarth earth;
  std::string error;
  if (!ReadEarth(args, metresPerUnit, earth, error)) return ReportUsageError(args.options, error);
  DistinctLayouts layouts;
  ReadingsTable table;
  const bool byFile = !args.options.file.empty();
  const int failed = byFile ? LayoutsOfFile(args, streams.input, table, layouts)
                            : LayoutsOfOptions(args, metresPerUnit, layouts);
  if (failed) return failed;
  const Eigen::VectorXd rhoa = ForwardModel(layouts).Predict(earth);
  for (Eigen::Index i = 0; i < rhoa.size(); ++i) {
    if (!std::isfinite(rhoa[i]) || !(rhoa[i] > 0))
      return ReportFailure(
          kExitBadInput,
          "the model gives no finite apparent resistivity at spacing " + std::to_string(i + 1));
  }
  const ReadingsTable* readings = byFile ? &table : nullptr;
  PiecewiseOutput out(streams.output, args.options.digits);
  if (args.options.json) {
    WriteForwardJson(readings, rhoa, out);
  } else {
    WriteForwardCsv(readings, rhoa, out);
  }
  return out.Finish();
}

// A comma-separated list, one argument per use of the option, so that a FILE
// after it stays the FILE.
CLI::Option* AddListOption(CLI::App& command, const char* name, std::vector<std::string>& items,
                           const char* help) {
  return command.add_option(name, items, help)->delimiter(',')->allow_extra_args(false);
}

}  // namespace

void AddForwardCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand("forward",
                                         "Apparent resistivities (ohm-m, ohm-ft) of a layered "
                                         "earth at each spacing, or at each row of a "
                                         "readings FILE");
  auto args = std::make_shared<ForwardArguments>();
  command->add_option("FILE", args->options.file,
                      "a readings table whose rows give the electrodes (- for standard input)");
  AddListOption(*command, "--rho", args->rho,
                "R1,...,Rn: the layers' resistivities from the top, ohm-m whatever --unit says")
      ->required();
  AddListOption(*command, "--thickness", args->thickness,
                "H1,...,Hn-1: the thicknesses of all layers but the last");
  AddListOption(*command, "--a", args->a, "spacings a (Wenner and the a, n arrays)");
  AddListOption(*command, "--n", args->n,
                "separation factors n (dipole-dipole, pole-dipole, Wenner-Schlumberger)");
  AddListOption(*command, "--ab2", args->ab2, "Schlumberger half-spacings AB/2");
  AddListOption(*command, "--mn2", args->mn2,
                "Schlumberger MN/2; without it the ideal limit MN -> 0");
  AddArrayAndUnitOptions(*command, args->options);
  AddOutputOptions(*command, args->options);
  actions.push_back({command, [args, streams] { return RunForward(*args, streams); }});
}
