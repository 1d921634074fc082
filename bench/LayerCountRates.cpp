// How often `--layers auto` finds the soil a generated Wenner sheet was read
// over: for two-layer soils of contrasts 3 to 20 either way and three-layer
// soils whose layers the spacings resolve, at 1, 2.5 and 5 % noise, the
// share of sheets given the right count, the share whose chosen fit leaves a
// layer undetermined, and the share where a reading is named suspect (on
// these clean sheets, each a false notice). Then sheets over the two-layer
// soils with one reading slipped by a factor 3 or 10 either way: the share
// where that reading, and no other, is named. Argument: sheets per soil and
// noise (10).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Inversion.h"
#include "InvertSoundings.h"
#include "LayerDetermined.h"
#include "WennerSheets.h"

namespace {

struct Rates {
  int sheets = 0, right = 0, undetermined = 0, suspect = 0;
};

// Whether the result names a reading suspect; `reading` (counting from 0)
// and no other when it is given.
bool NamesSuspect(const InversionResult& result, size_t reading = SIZE_MAX) {
  bool named = false;
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    if (result.fitted[i].suspect && reading != SIZE_MAX && i != reading) return false;
    named = named || result.fitted[i].suspect;
  }
  return named && (reading == SIZE_MAX || result.fitted[reading].suspect);
}

Rates RatesOver(const std::vector<LayeredEarth>& soils, double noise, int perSoil) {
  const std::vector<Electrodes> layouts = FieldWennerLayouts();
  std::vector<PreparedSounding> soundings;
  std::vector<size_t> layers;
  uint64_t seed = static_cast<uint64_t>(noise * 1e4) * 100000;
  for (const LayeredEarth& soil : soils) {
    for (int i = 0; i < perSoil; ++i) {
      const WennerSheet sheet = WennerSheetOver(soil, layouts, noise, ++seed);
      soundings.push_back(PrepareSounding(sheet.layouts, sheet.observed));
      layers.push_back(soil.resistivity.size());
    }
  }
  InversionOptions options;
  options.layers = kAutomaticLayerCount;
  Rates rates;
  InvertSoundings(soundings, options, [&](size_t index, InversionResult&& result) {
    ++rates.sheets;
    rates.right += result.earth.resistivity.size() == layers[index];
    rates.undetermined += AnyLayerUndetermined(result);
    rates.suspect += NamesSuspect(result);
  });
  return rates;
}

// The share of sheets over `soils` with reading (seed mod 14) times 3, 1/3,
// 10 or 1/10 in turn where that reading alone is named.
double SlipsNamed(const std::vector<LayeredEarth>& soils, double noise, int perSoil) {
  static const double kSlips[] = {3, 1.0 / 3, 10, 1.0 / 10};
  const std::vector<Electrodes> layouts = FieldWennerLayouts();
  std::vector<PreparedSounding> soundings;
  std::vector<size_t> slipped;
  uint64_t seed = 900000;
  for (const LayeredEarth& soil : soils) {
    for (int i = 0; i < perSoil; ++i) {
      WennerSheet sheet = WennerSheetOver(soil, layouts, noise, ++seed);
      slipped.push_back(seed % layouts.size());
      sheet.observed[slipped.back()] *= kSlips[seed % 4];
      soundings.push_back(PrepareSounding(sheet.layouts, sheet.observed));
    }
  }
  InversionOptions options;
  options.layers = kAutomaticLayerCount;
  options.ranges = false;
  int named = 0;
  InvertSoundings(soundings, options, [&](size_t index, InversionResult&& result) {
    named += NamesSuspect(result, slipped[index]);
  });
  return 100.0 * named / static_cast<double>(soundings.size());
}

void Print(const char* soils, double noise, const Rates& rates) {
  std::printf(
      "%-12s %4.1f %%  %5d sheets  right count %6.2f %%  undetermined layer %6.2f %%  "
      "suspect named %5.2f %%\n",
      soils, 100 * noise, rates.sheets, 100.0 * rates.right / rates.sheets,
      100.0 * rates.undetermined / rates.sheets, 100.0 * rates.suspect / rates.sheets);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int perSoil = argc > 1 ? std::atoi(argv[1]) : 10;
  for (double noise : {0.01, 0.025, 0.05})
    Print("two-layer", noise, RatesOver(TwoLayerSoils(), noise, perSoil));
  for (double noise : {0.01, 0.025, 0.05})
    Print("three-layer", noise, RatesOver(ThreeLayerSoils(), noise, perSoil));
  for (double noise : {0.01, 0.025, 0.05}) {
    std::printf("two-layer    %4.1f %%  one reading slipped: named alone in %6.2f %%\n",
                100 * noise, SlipsNamed(TwoLayerSoils(), noise, perSoil));
  }
  return 0;
}
