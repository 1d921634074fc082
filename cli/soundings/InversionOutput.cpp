// The invert command's JSON and report forms.
#include "InversionOutput.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <limits>

#include "EscapedText.h"
#include "JsonWriter.h"
#include "LayerDeterminationOutput.h"
#include "ReadingColumns.h"
#include "ShortestNumber.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // null in JSON, empty in CSV

// Layer i's resistivity in both units, thickness and depth of its bottom
// (none for the half-space).
struct LayerFigures {
  double rhoOhmM, rhoOhmFt, thicknessM, thicknessFt, depthM, depthFt;
};

LayerFigures FiguresOfLayer(const InversionResult& result, size_t i) {
  const LayeredEarth& earth = result.earth;
  const Metres thickness = i < earth.thickness.size() ? earth.thickness[i] : kNone;
  const Metres depth = i < result.depths.size() ? result.depths[i] : kNone;
  return {earth.resistivity[i], OhmFeetFromOhmMetres(earth.resistivity[i]),
          thickness,            FeetFromMetres(thickness),
          depth,                FeetFromMetres(depth)};
}

void WriteLayersJson(const InversionResult& result, JsonWriter& json) {
  json.Key("layers");
  json.BeginArray();
  for (size_t i = 0; i < result.earth.resistivity.size(); ++i) {
    const LayerFigures layer = FiguresOfLayer(result, i);
    json.BeginObject();
    json.NumberFields({{"rho_ohm_m", layer.rhoOhmM},
                       {"rho_ohm_ft", layer.rhoOhmFt},
                       {"thickness_m", layer.thicknessM},
                       {"thickness_ft", layer.thicknessFt},
                       {"depth_m", layer.depthM},
                       {"depth_ft", layer.depthFt}});
    WriteLayerDeterminationJson(result, i, json);
    json.EndObject();
  }
  json.EndArray();
}

// The parameter a count's fit leaves undetermined: "layer 2's rho".
std::string UndeterminedParameterText(const LayerCountFit& fit) {
  return "layer " + std::to_string(fit.undeterminedLayer) +
         (fit.undeterminedThickness ? "'s h" : "'s rho");
}

void WriteLayerCountsJson(const InversionResult& result, JsonWriter& json) {
  json.Key("layer_counts");
  json.BeginArray();
  for (const LayerCountFit& fit : result.layerCounts) {
    json.BeginObject();
    json.NumberFields(
        {{"layers", fit.layers}, {"rms_percent", fit.rmsPercent}, {"aicc", fit.aicc}});
    json.Key("passed_over");
    json.Boolean(fit.passedOver);
    json.Key("undetermined");
    if (fit.undeterminedLayer > 0) {
      json.String(UndeterminedParameterText(fit));
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
  json.Key("chosen_layers");
  json.Number(static_cast<double>(result.earth.resistivity.size()));
}

// The counts passed over and why, a '#' line each.
std::string UndeterminedCountsText(const InversionResult& result) {
  std::string text;
  for (const LayerCountFit& fit : result.layerCounts) {
    if (!fit.passedOver) continue;
    text += "# " + std::to_string(fit.layers) +
            " layers passed over: " + UndeterminedParameterText(fit) +
            " is not determined by the readings (at or to the search bound)\n";
  }
  return text;
}

std::string LayerCountsText(const InversionResult& result) {
  std::string text;
  for (const LayerCountFit& fit : result.layerCounts) {
    text += text.empty() ? "" : ", ";
    text += std::to_string(fit.layers) + (fit.layers == 1 ? " layer " : " layers ");
    AppendForPeople(fit.rmsPercent, text);
    text += " %";
  }
  return text;
}

}  // namespace

void WriteInversionJsonFields(const ReadingsTable& table, size_t index,
                              const InversionResult& result, PiecewiseOutput& out) {
  JsonWriter& json = out.Json();
  if (HasStationColumn(table)) {
    json.Key("station");
    json.String(table.soundings[index].station);
  }
  WriteLayersJson(result, json);
  json.Key("rms_percent");
  json.Number(result.rmsPercent);
  json.Key("iterations");
  json.Number(result.iterations);
  json.Key("fitted");
  json.BeginArray();
  const std::vector<size_t>& readings = table.soundings[index].readings;
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    json.BeginObject();
    WriteReadingColumns(table, table.readings[readings[i]], json);
    json.Key("observed_ohm_m");
    json.Number(result.fitted[i].observed);
    json.Key("calculated_ohm_m");
    json.Number(result.fitted[i].calculated);
    json.Key("suspect");
    json.Boolean(result.fitted[i].suspect);
    json.Key("excluded");
    json.Boolean(result.fitted[i].excluded);
    json.EndObject();
    out.WriteWhenFull();
  }
  json.EndArray();
  if (!result.layerCounts.empty()) WriteLayerCountsJson(result, json);
}

void WriteRefusalJson(const std::string& station, const std::string& error, JsonWriter& json) {
  json.BeginObject();
  json.Key("station");
  json.String(station);
  json.Key("error");
  json.String(error);
  json.EndObject();
}

void AppendInversionReport(const ReadingsTable& table, size_t index, const InversionResult& result,
                           PiecewiseOutput& piecewise) {
  std::string& out = piecewise.Text();
  const LayeredEarth& earth = result.earth;
  out += "# ";
  if (HasStationColumn(table)) {
    out += "station ";
    AppendEscaped(table.soundings[index].station, out);  // a line for people: no control bytes
    out += ": ";
  }
  out += std::to_string(earth.resistivity.size()) +
         (earth.resistivity.size() == 1 ? " layer" : " layers");
  out += ", RMS ";
  AppendForPeople(result.rmsPercent, out);
  out += " %, " + std::to_string(result.iterations) + " iterations\n";
  if (!result.layerCounts.empty()) {
    out += "# layers chosen automatically: the fewest whose AICc lies within 10 of the best (" +
           LayerCountsText(result) + ")\n" + UndeterminedCountsText(result);
  }
  out += "layer,rho_ohm_m,rho_ohm_ft,thickness_m,thickness_ft,depth_m,depth_ft\n";
  for (size_t i = 0; i < earth.resistivity.size(); ++i) {
    const LayerFigures layer = FiguresOfLayer(result, i);
    AppendCsvRow({static_cast<double>(i + 1), layer.rhoOhmM, layer.rhoOhmFt, layer.thicknessM,
                  layer.thicknessFt, layer.depthM, layer.depthFt},
                 piecewise.Digits(), out);
  }
  AppendLayerDeterminationReport(result, out);
  out +=
      "reading," + ReadingColumnNames(table) + "observed_ohm_m,calculated_ohm_m,suspect,excluded\n";
  const std::vector<size_t>& readings = table.soundings[index].readings;
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    out += std::to_string(i + 1) + ",";
    AppendReadingColumns(table, table.readings[readings[i]], piecewise.Digits(), out);
    const FittedReading& fitted = result.fitted[i];
    AppendCsvRow({fitted.observed, fitted.calculated, fitted.suspect ? 1.0 : 0.0,
                  fitted.excluded ? 1.0 : 0.0},
                 piecewise.Digits(), out);
    piecewise.WriteWhenFull();
  }
}

std::string SummaryCsvHeader(size_t mostLayers) {
  std::string header = "station,layers,rms_percent";
  for (size_t layer = 1; layer <= mostLayers; ++layer) {
    const std::string n = std::to_string(layer);
    header += ",rho" + n + "_ohm_m,rho" + n + "_ohm_ft";
    if (layer < mostLayers) header += ",h" + n + "_m,h" + n + "_ft";
  }
  return header + "\n";
}

void AppendSummaryCsvRow(const std::string& station, const InversionResult& result,
                         size_t mostLayers, int digits, std::string& out) {
  AppendCsvText(station, out);
  out += "," + std::to_string(result.earth.resistivity.size()) + ",";
  AppendShortest(result.rmsPercent, digits, out);
  for (size_t i = 0; i < mostLayers; ++i) {
    const bool present = i < result.earth.resistivity.size();
    const LayerFigures layer = present ? FiguresOfLayer(result, i)
                                       : LayerFigures{kNone, kNone, kNone, kNone, kNone, kNone};
    // The half-space of a sounding with fewer layers than another has no h.
    const bool lastColumns = i + 1 == mostLayers;
    for (double value : {layer.rhoOhmM, layer.rhoOhmFt}) {
      out += ',';
      if (std::isfinite(value)) AppendShortest(value, digits, out);
    }
    if (lastColumns) continue;
    for (double value : {layer.thicknessM, layer.thicknessFt}) {
      out += ',';
      if (std::isfinite(value)) AppendShortest(value, digits, out);
    }
  }
  out += '\n';
}

void WriteSummaryJson(const std::string& station, const InversionResult& result,
                      JsonWriter& json) {
  json.BeginObject();
  json.Key("station");
  json.String(station);
  json.Key("layers");
  json.Number(static_cast<double>(result.earth.resistivity.size()));
  json.Key("rms_percent");
  json.Number(result.rmsPercent);
  for (size_t i = 0; i < result.earth.resistivity.size(); ++i) {
    const LayerFigures layer = FiguresOfLayer(result, i);
    const std::string n = std::to_string(i + 1);
    json.Key("rho" + n + "_ohm_m");
    json.Number(layer.rhoOhmM);
    json.Key("rho" + n + "_ohm_ft");
    json.Number(layer.rhoOhmFt);
    if (i + 1 == result.earth.resistivity.size()) break;
    json.Key("h" + n + "_m");
    json.Number(layer.thicknessM);
    json.Key("h" + n + "_ft");
    json.Number(layer.thicknessFt);
  }
  json.EndObject();
}

InvertOutput::InvertOutput(const ReadingsTable& table, bool json, bool summary, int digits)
    : table_(table), json_(json), summary_(summary), digits_(digits) {}

void InvertOutput::Add(size_t index, InversionResult result) {
  if (summary_) result.fitted = {};  // a summary line has no readings
  entries_.push_back({index, std::move(result), {}});
}

void InvertOutput::AddRefusal(size_t index, std::string message) {
  entries_.push_back({index, {}, std::move(message)});
}

void InvertOutput::WriteSummaryCsv(PiecewiseOutput& out) const {
  size_t mostLayers = 0;
  for (const Entry& entry : entries_) {
    mostLayers = std::max(mostLayers, entry.result.earth.resistivity.size());
  }
  out.Text() += SummaryCsvHeader(mostLayers);
  for (const Entry& entry : entries_) {
    if (!entry.refusal.empty()) continue;
    AppendSummaryCsvRow(table_.soundings[entry.index].station, entry.result, mostLayers,
                        out.Digits(), out.Text());
    out.WriteWhenFull();
  }
}

// A sounding in the JSON: its fit, its summary line, or why it was not
// fitted (where the output lists soundings by station).
void InvertOutput::WriteEntryJson(const Entry& entry, PiecewiseOutput& out) const {
  JsonWriter& json = out.Json();
  const std::string& station = table_.soundings[entry.index].station;
  if (!entry.refusal.empty()) {
    if (summary_ || HasStationColumn(table_)) WriteRefusalJson(station, entry.refusal, json);
  } else if (summary_) {
    WriteSummaryJson(station, entry.result, json);
  } else {
    json.BeginObject();
    WriteInversionJsonFields(table_, entry.index, entry.result, out);
    json.EndObject();
  }
}

int InvertOutput::Write(ByteSink& output) const {
  PiecewiseOutput out(output, digits_);
  if (summary_ && !json_) {
    WriteSummaryCsv(out);
    return out.Finish();
  }
  JsonWriter& json = out.Json();
  const bool listed = json_ && (summary_ || HasStationColumn(table_));
  if (listed) {
    json.BeginObject();
    json.Key(summary_ ? "summary" : "soundings");
    json.BeginArray();
  } else if (!json_ && !table_.title.empty()) {
    out.Text() += "# ";
    AppendEscaped(table_.title, out.Text());  // a line for people
    out.Text() += '\n';
  }
  size_t reports = 0;  // text reports so far, each after a blank line but the first
  for (const Entry& entry : entries_) {
    if (json_) {
      WriteEntryJson(entry, out);
    } else if (entry.refusal.empty()) {
      if (reports++ > 0) out.Text() += '\n';
      AppendInversionReport(table_, entry.index, entry.result, out);
    }
    out.WriteWhenFull();
  }
  if (listed) {
    json.EndArray();
    json.EndObject();
  }
  if (json_) out.Text() += '\n';
  return out.Finish();
}
