// Flags, ranges and the quantities thin layers are known by.
#include "LayerDeterminationOutput.h"

#include <algorithm>
#include <cmath>

#include "JsonWriter.h"
#include "ShortestNumber.h"
#include "Units.h"

namespace {

bool BetweenTwoOthers(const InversionResult& result, size_t i) {
  return i > 0 && i + 1 < result.earth.resistivity.size();
}

double Same(double value) { return value; }

bool EitherEnd(std::pair<bool, bool> atBound) { return atBound.first || atBound.second; }

void WriteRange(const char* key, std::pair<double, double> range, double (*convert)(double),
                JsonWriter& json) {
  json.Key(key);
  if (std::isnan(range.first)) {
    json.Null();
    return;
  }
  json.BeginArray();
  json.Number(convert(range.first));
  json.Number(convert(range.second));
  json.EndArray();
}

void WriteFlag(const char* key, bool flag, bool applies, JsonWriter& json) {
  json.Key(key);
  if (applies) {
    json.Boolean(flag);
  } else {
    json.Null();
  }
}

// What is said of one parameter ("rho", "ohm-m"): fixed, not determined,
// or its range.
std::string ParameterText(const char* name, const char* unit, double value, bool fixed,
                          bool atBound, std::pair<double, double> range, bool rangeToBound) {
  std::string text = name;
  if (fixed) {
    text += " fixed at ";
    AppendForPeople(value, text);
    return text + " " + unit;
  }
  if (atBound) return text + " not determined by the readings (at the search bound)";
  if (std::isnan(range.first)) return {};
  text += " ";
  AppendForPeople(range.first, text);
  text += " .. ";
  AppendForPeople(range.second, text);
  text += std::string(" ") + unit;
  return rangeToBound ? text + " (to the search bound)" : text;
}

}  // namespace

void WriteLayerDeterminationJson(const InversionResult& result, size_t i, JsonWriter& json) {
  const LayerDetermination& d = result.determination[i];
  const bool hasThickness = i < result.earth.thickness.size();
  WriteFlag("rho_at_bound", d.rhoAtBound, true, json);
  WriteFlag("thickness_at_bound", d.thicknessAtBound, hasThickness, json);
  WriteFlag("rho_fixed", d.rhoFixed, true, json);
  WriteFlag("thickness_fixed", d.thicknessFixed, hasThickness, json);
  WriteRange("rho_range_ohm_m", d.rhoRange, Same, json);
  WriteRange("rho_range_ohm_ft", d.rhoRange, OhmFeetFromOhmMetres, json);
  WriteRange("thickness_range_m", d.thicknessRange, Same, json);
  WriteRange("thickness_range_ft", d.thicknessRange, FeetFromMetres, json);
  WriteFlag("rho_range_to_bound", EitherEnd(d.rhoRangeAtBound), true, json);
  WriteFlag("thickness_range_to_bound", EitherEnd(d.thicknessRangeAtBound), hasThickness,
            json);
  if (!BetweenTwoOthers(result, i)) return;
  const double rho = result.earth.resistivity[i], h = result.earth.thickness[i];
  json.Key("conductance_s");
  json.Number(h / rho);
  json.Key("transverse_resistance_ohm_m2");
  json.Number(h * rho);
}

void AppendLayerDeterminationReport(const InversionResult& result, std::string& out) {
  const bool anyRange =
      std::any_of(result.determination.begin(), result.determination.end(),
                  [](const LayerDetermination& d) { return !std::isnan(d.rhoRange.first); });
  if (anyRange)
    out +=
        "# 95 % ranges: each parameter held while the others are refitted, the RMS at most sqrt(1 "
        "+ 3.84/(N - p)) times the best\n";
  for (size_t i = 0; i < result.determination.size(); ++i) {
    const LayerDetermination& d = result.determination[i];
    const std::string rho = ParameterText("rho", "ohm-m", result.earth.resistivity[i], d.rhoFixed,
                                          d.rhoAtBound, d.rhoRange, EitherEnd(d.rhoRangeAtBound));
    const std::string h =
        i < result.earth.thickness.size()
            ? ParameterText("h", "m", result.earth.thickness[i], d.thicknessFixed,
                            d.thicknessAtBound, d.thicknessRange,
                            EitherEnd(d.thicknessRangeAtBound))
            : std::string();
    const std::string layer = "# layer " + std::to_string(i + 1) + ": ";
    if (!rho.empty() || !h.empty())
      out += layer + rho + (!rho.empty() && !h.empty() ? "; " : "") + h + "\n";
    if (!BetweenTwoOthers(result, i)) continue;
    out += layer + "conductance ";
    AppendForPeople(result.earth.thickness[i] / result.earth.resistivity[i], out);
    out += " S, transverse resistance ";
    AppendForPeople(result.earth.thickness[i] * result.earth.resistivity[i], out);
    out += " ohm-m2\n";
  }
}
