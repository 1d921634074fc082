// How often `--layers auto` finds the soil a generated Wenner sheet was read
// over: for two-layer soils of contrasts 3 to 20 either way and three-layer
// soils whose middle layer the spacings resolve, at 1, 2.5 and 5 % noise,
// the share of sheets given the right count and the share whose chosen fit
// leaves a layer undetermined. Argument: sheets per soil and noise (10).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Inversion.h"
#include "InvertSoundings.h"
#include "WennerSheets.h"

namespace {

bool AnyUndetermined(const InversionResult& result) {
  for (const LayerDetermination& d : result.determination) {
    if (d.rhoAtBound || d.thicknessAtBound || d.rhoRangeAtBound.first ||
        d.rhoRangeAtBound.second || d.thicknessRangeAtBound.first ||
        d.thicknessRangeAtBound.second)
      return true;
  }
  return false;
}

struct Rates {
  int sheets = 0, right = 0, undetermined = 0;
};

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
    rates.undetermined += AnyUndetermined(result);
  });
  return rates;
}

void Print(const char* soils, double noise, const Rates& rates) {
  std::printf("%-12s %4.1f %%  %5d sheets  right count %6.2f %%  undetermined layer %6.2f %%\n",
              soils, 100 * noise, rates.sheets, 100.0 * rates.right / rates.sheets,
              100.0 * rates.undetermined / rates.sheets);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int perSoil = argc > 1 ? std::atoi(argv[1]) : 10;
  for (double noise : {0.01, 0.025, 0.05}) Print("two-layer", noise, RatesOver(TwoLayerSoils(), noise, perSoil));
  for (double noise : {0.01, 0.025, 0.05})
    Print("three-layer", noise, RatesOver(ThreeLayerSoils(), noise, perSoil));
  return 0;
}
