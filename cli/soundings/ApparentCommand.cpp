// The apparent command: a readings table in, K and rho_a per reading out, as
// CSV with a header or as JSON.
#include "ApparentCommand.h"

#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <utility>

#include "ExitCodes.h"
#include "JsonWriter.h"
#include "OutputText.h"
#include "ReadingColumns.h"
#include "ShortestNumber.h"
#include "SoundingOptions.h"

namespace {

// A reading's geometric factor and apparent resistivity, named as they are
// written.
std::array<std::pair<const char*, double>, 4> ApparentFigures(const ReadingsTable& table,
                                                              const Reading& reading) {
  const Metres k = table.LayoutOf(reading).geometricFactor;
  return {{{"k_m", k},
           {"k_ft", FeetFromMetres(k)},
           {"rhoa_ohm_m", reading.apparentResistivity},
           {"rhoa_ohm_ft", OhmFeetFromOhmMetres(reading.apparentResistivity)}}};
}

void WriteApparentJson(const ReadingsTable& table, PiecewiseOutput& out) {
  JsonWriter& json = out.Json();
  json.BeginObject();
  json.Key("readings");
  json.BeginArray();
  for (const Reading& reading : table.readings) {
    json.BeginObject();
    WriteReadingColumns(table, reading, json);
    for (const auto& [name, value] : ApparentFigures(table, reading)) {
      json.Key(name);
      json.Number(value);
    }
    json.EndObject();
    out.WriteWhenFull();
  }
  json.EndArray();
  json.EndObject();
  out.Text() += '\n';
}

void WriteApparentCsv(const ReadingsTable& table, PiecewiseOutput& out) {
  out.Text() += ReadingColumnNames(table) + "k_m,k_ft,rhoa_ohm_m,rhoa_ohm_ft\n";
  for (const Reading& reading : table.readings) {
    AppendReadingColumns(table, reading, out.Digits(), out.Text());
    const auto figures = ApparentFigures(table, reading);
    AppendCsvRow({figures[0].second, figures[1].second, figures[2].second, figures[3].second},
                 out.Digits(), out.Text());
    out.WriteWhenFull();
  }
}

int RunApparent(const SoundingOptions& options, ToolStreams streams) {
  ReadingsTable table;
  if (const int failed = ReadReadingsFile(options, true, streams.input, table)) return failed;
  PiecewiseOutput out(streams.output, options.digits);
  if (options.json) {
    WriteApparentJson(table, out);
  } else {
    WriteApparentCsv(table, out);
  }
  return out.Finish();
}

}  // namespace

void AddApparentCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions) {
  CLI::App* command = app.add_subcommand("apparent",
                                         "Each reading's geometric factor K (m) and apparent "
                                         "resistivity (ohm-m, ohm-ft), in file order");
  auto options = std::make_shared<SoundingOptions>();
  command->add_option("FILE", options->file, "the readings table (- for standard input)")
      ->required();
  AddArrayAndUnitOptions(*command, *options);
  AddOutputOptions(*command, *options);
  actions.push_back({command, [options, streams] { return RunApparent(*options, streams); }});
}
