// Layers in invert's JSON form, from a design file or from invert's output.
#include "SoilLayers.h"

#include "DesignBounds.h"
#include "JsonText.h"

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

std::string StationList(const nlohmann::json& soundings) {
  std::string list;
  for (const nlohmann::json& sounding : soundings) {
    const auto name = sounding.find("station");
    if (name == sounding.end() || !name->is_string()) continue;
    list += (list.empty() ? "" : ", ") + QuotedJsonString(name->get<std::string>());
  }
  return list;
}

LayeredEarth ReadStation(const JsonPlace& soundings, const std::string& station) {
  const size_t count = RequireArray(soundings, 1);
  for (size_t i = 0; i < count; ++i) {
    const JsonPlace sounding = soundings.Element(i);
    const auto name = sounding.value.find("station");
    if (sounding.value.is_object() && name != sounding.value.end() && *name == station)
      return ReadSoilLayers(sounding.Member("layers"));
  }
  RefuseValue(soundings, "no station " + QuotedJsonString(station) +
                             " (stations: " + StationList(soundings.value) + ")");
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
    error = refusal.message;
    return false;
  }
}
