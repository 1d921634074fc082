// The layer count whose fit more layers would hardly improve.
#include "LayerCountChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kRelativeMargin = 0.1;
constexpr double kAbsoluteMarginPercent = 0.01;
}  // namespace

LayerCountFit LayerCountFitOf(int layers, double rmsPercent, int readings) {
  const int spare = readings - (2 * layers - 1);
  const double error = spare > 0 ? rmsPercent * std::sqrt(static_cast<double>(readings) / spare)
                                 : std::numeric_limits<double>::infinity();
  return {layers, rmsPercent, error};
}

int ChooseLayerCount(const std::vector<LayerCountFit>& fits) {
  const int count = static_cast<int>(fits.size());
  for (int i = 0; i < count; ++i) {
    const double own = fits[i].residualStandardErrorPercent;
    if (own == std::numeric_limits<double>::infinity()) continue;
    double bestOfMore = std::numeric_limits<double>::infinity();
    for (int j = i + 1; j < count; ++j) bestOfMore = std::min(bestOfMore, fits[j].residualStandardErrorPercent);
    const double margin = std::max(kRelativeMargin * bestOfMore, kAbsoluteMarginPercent);
    if (own <= bestOfMore + margin) return i;
  }
  return 0;
}
