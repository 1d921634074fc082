// Generated Wenner sheets over known soils.
#include "WennerSheets.h"

#include <cstdio>

#include "ForwardModel.h"
#include "SoundingFixtures.h"
#include "Units.h"

std::vector<Electrodes> FieldWennerLayouts() {
  static const double kSpacingsFt[] = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 30, 50, 75, 100, 150};
  std::vector<Electrodes> layouts;
  for (double feet : kSpacingsFt) {
    const Metres a = feet * kMetresPerFoot;
    layouts.push_back({0, 3 * a, a, 2 * a});
  }
  return layouts;
}

WennerSheet WennerSheetOver(const LayeredEarth& earth, const std::vector<Electrodes>& layouts,
                            double noise, uint64_t seed) {
  return {layouts, WithRelativeNoise(ForwardModel(layouts).Predict(earth), noise, seed)};
}

std::string WennerSheetText(const WennerSheet& sheet) {
  std::string text = "# generated Wenner sheet\na,rhoa\n";
  char line[64];
  for (size_t i = 0; i < sheet.observed.size(); ++i) {
    const double aFeet = sheet.layouts[i].xM / kMetresPerFoot;
    std::snprintf(line, sizeof line, "%.9g,%.9g\n", aFeet, sheet.observed[i]);
    text += line;
  }
  return text;
}

std::vector<LayeredEarth> TwoLayerSoils() {
  std::vector<LayeredEarth> soils;
  for (double top : {1.0, 3.0, 6.0}) {
    for (double contrast : {3.0, 5.0, 10.0, 20.0}) {
      soils.push_back({{100, 100 * contrast}, {top}});
      soils.push_back({{100, 100 / contrast}, {top}});
    }
  }
  return soils;
}

std::vector<LayeredEarth> ThreeLayerSoils() {
  return {
      {{100, 10, 100}, {1, 8}},    {{100, 20, 100}, {1, 6}},    // conductive middle
      {{1000, 100, 1000}, {1, 6}}, {{300, 30, 100}, {1, 8}},    //
      {{100, 500, 100}, {1, 10}},  {{100, 300, 30}, {1, 8}},    // resistive middle
      {{1000, 100, 10}, {1, 4}},   {{500, 100, 20}, {1.5, 6}},  // falling with depth
      {{300, 30, 3}, {1, 5}},                                   //
  };
}
