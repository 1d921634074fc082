// The invert command's JSON and report forms.
#include "InversionOutput.h"

#include "JsonWriter.h"
#include "ShortestNumber.h"

namespace {

void WriteLayersJson(const InversionResult& result, JsonWriter& json) {
  json.Key("layers");
  json.BeginArray();
  const LayeredEarth& earth = result.earth;
  for (size_t i = 0; i < earth.resistivity.size(); ++i) {
    json.BeginObject();
    json.Key("rho_ohm_m");
    json.Number(earth.resistivity[i]);
    json.Key("rho_ohm_ft");
    json.Number(OhmFeetFromOhmMetres(earth.resistivity[i]));
    json.Key("thickness_m");
    i < earth.thickness.size() ? json.Number(earth.thickness[i]) : json.Null();
    json.Key("depth_m");
    i < result.depths.size() ? json.Number(result.depths[i]) : json.Null();
    json.EndObject();
  }
  json.EndArray();
}

void WriteLayerCountsJson(const InversionResult& result, JsonWriter& json) {
  json.Key("layer_counts");
  json.BeginArray();
  for (const LayerCountFit& fit : result.layerCounts) {
    json.BeginObject();
    json.Key("layers");
    json.Number(fit.layers);
    json.Key("rms_percent");
    json.Number(fit.rmsPercent);
    json.Key("aicc");
    json.Number(fit.aicc);
    json.EndObject();
  }
  json.EndArray();
  json.Key("chosen_layers");
  json.Number(static_cast<double>(result.earth.resistivity.size()));
}

std::string LayerCountsText(const InversionResult& result) {
  std::string text;
  for (const LayerCountFit& fit : result.layerCounts) {
    text += text.empty() ? "" : ", ";
    text += std::to_string(fit.layers) + (fit.layers == 1 ? " layer " : " layers ");
    AppendShortest(fit.rmsPercent, text);
    text += " %";
  }
  return text;
}

}  // namespace

void WriteInversionJsonFields(const std::string& station, bool withStation, const InversionResult& result,
                              JsonWriter& json) {
  if (withStation) {
    json.Key("station");
    json.String(station);
  }
  WriteLayersJson(result, json);
  json.Key("rms_percent");
  json.Number(result.rmsPercent);
  json.Key("iterations");
  json.Number(result.iterations);
  json.Key("fitted");
  json.BeginArray();
  for (const FittedReading& reading : result.fitted) {
    json.BeginObject();
    json.Key("observed_ohm_m");
    json.Number(reading.observed);
    json.Key("calculated_ohm_m");
    json.Number(reading.calculated);
    json.EndObject();
  }
  json.EndArray();
  if (!result.layerCounts.empty()) WriteLayerCountsJson(result, json);
}

void AppendInversionReport(const std::string& station, bool withStation, const InversionResult& result,
                           std::string& out) {
  const LayeredEarth& earth = result.earth;
  out += "# ";
  if (withStation) out += "station " + station + ": ";
  out += std::to_string(earth.resistivity.size()) + (earth.resistivity.size() == 1 ? " layer" : " layers");
  out += ", RMS ";
  AppendShortest(result.rmsPercent, out);
  out += " %, " + std::to_string(result.iterations) + " iterations\n";
  if (!result.layerCounts.empty())
    out += "# layers chosen automatically: the fewest that fit about as well as more (" + LayerCountsText(result) + ")\n";
  out += "layer,rho_ohm_m,rho_ohm_ft,thickness_m,depth_m\n";
  for (size_t i = 0; i < earth.resistivity.size(); ++i) {
    out += std::to_string(i + 1) + ",";
    AppendShortest(earth.resistivity[i], out);
    out += ',';
    AppendShortest(OhmFeetFromOhmMetres(earth.resistivity[i]), out);
    out += ',';
    if (i < earth.thickness.size()) AppendShortest(earth.thickness[i], out);
    out += ',';
    if (i < result.depths.size()) AppendShortest(result.depths[i], out);
    out += '\n';
  }
  out += "reading,observed_ohm_m,calculated_ohm_m\n";
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    out += std::to_string(i + 1) + ",";
    AppendShortest(result.fitted[i].observed, out);
    out += ',';
    AppendShortest(result.fitted[i].calculated, out);
    out += '\n';
  }
}
