// Layers in invert's JSON form, from a design file or from invert's output.
#include "SoilLayers.h"

#include <vector>

#include "DesignBounds.h"
#include "EscapedText.h"
#include "JsonText.h"
#include "TextCase.h"

LayeredEarth ReadSoilLayers(const JsonPlace& layers) {
  const size_t count = RequireArray(layers, 1);
  if (count > kMostSoilLayers)
    RefuseValue(layers, "at most " + std::to_string(kMostSoilLayers) + " layers");
  LayeredEarth soil;
  for (size_t i = 0; i < count; ++i) {
    const JsonPlace layer = layers.Element(i);
    // What else invert says of a layer is accepted and ignored.
    RequireObject(
        layer,
        {"rho_ohm_m", "thickness_m", "rho_ohm_ft", "thickness_ft", "depth_m", "depth_ft",
         "rho_at_bound", "thickness_at_bound", "rho_fixed", "thickness_fixed", "rho_range_ohm_m",
         "rho_range_ohm_ft", "thickness_range_m", "thickness_range_ft", "rho_range_to_bound",
         "thickness_range_to_bound", "conductance_s", "transverse_resistance_ohm_m2"});
    soil.resistivity.push_back(PositiveWithin(layer.Member("rho_ohm_m"), kResistivityBounds));
    if (i + 1 < count)
      soil.thickness.push_back(PositiveWithin(layer.Member("thickness_m"), kSizeBounds));
    else if (layer.Has("thickness_m"))
      RefuseValue(layer.Member("thickness_m"),
                  "the last layer reaches down without end and takes no thickness");
  }
  return soil;
}

namespace {

// Enough stations to recognise the one meant; a survey of a hundred is cut.
constexpr size_t kStationsListed = 10;

std::string StationName(const nlohmann::json& sounding) {
  const auto name = sounding.find("station");
  return name != sounding.end() && name->is_string() ? name->get<std::string>() : "";
}

// "'S1', 'S2'", or the first ten and " and 90 more".
std::string StationList(const nlohmann::json& soundings) {
  std::string list;
  size_t listed = 0;
  for (const nlohmann::json& sounding : soundings) {
    const auto name = sounding.find("station");
    if (name == sounding.end() || !name->is_string()) continue;
    if (listed++ < kStationsListed)
      list += (list.empty() ? "" : ", ") + QuotedText(name->get<std::string>());
  }
  if (listed > kStationsListed)
    list += " and " + std::to_string(listed - kStationsListed) + " more";
  return list;
}

// The station named exactly, else the one station named so ignoring case.
LayeredEarth ReadStation(const JsonPlace& soundings, const std::string& station) {
  const size_t count = RequireArray(soundings, 1);
  std::vector<size_t> caseless;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = StationName(soundings.value[i]);
    if (name == station) return ReadSoilLayers(soundings.Element(i).Member("layers"));
    if (EqualIgnoringCase(name, station)) caseless.push_back(i);
  }
  if (caseless.size() == 1) return ReadSoilLayers(soundings.Element(caseless[0]).Member("layers"));
  if (caseless.empty())
    RefuseValue(soundings, "no station " + QuotedText(station) +
                               " (stations: " + StationList(soundings.value) + ")");
  std::string names;
  for (size_t i : caseless)
    names += (names.empty() ? "" : ", ") + QuotedText(StationName(soundings.value[i]));
  RefuseValue(soundings, "no station " + QuotedText(station) +
                             ", and ignoring case it could be any of " + names);
}

// The parser's refusal of text that is not JSON, with what --soil takes:
// most often a readings table given where its inversion was meant.
std::string NotJsonSoil(const std::string& refusal) {
  const std::string notJson = "not JSON";
  if (refusal.compare(0, notJson.size(), notJson) != 0) return refusal;
  return notJson + " (--soil takes what invert --json writes)" + refusal.substr(notJson.size());
}

}  // namespace

bool ReadSoilFile(const std::string& text, const std::string& station, LayeredEarth& soil,
                  std::string& error) {
  try {
    const nlohmann::json document = ParseJsonText(text);
    const JsonPlace top{document, ""};
    if (!document.is_object()) RefuseValue(top, "not the JSON that invert --json writes");
    if (top.Has("soundings")) {
      if (station.empty())
        RefuseValue(top.Member("soundings"), "several stations: choose one with --station");
      soil = ReadStation(top.Member("soundings"), station);
    } else {
      if (!station.empty())
        RefuseValue(top, "one sounding without stations, so --station has none to choose");
      soil = ReadSoilLayers(top.Member("layers"));
    }
    return true;
  } catch (const JsonValueError& refusal) {
    error = NotJsonSoil(refusal.message);
    return false;
  }
}
