// The layer count by the small-sample Akaike information criterion.
#include "LayerCountChoice.h"

#include <algorithm>
#include <limits>

#include "PortableMath.h"

namespace {
constexpr double kRoundingRms = 1e-4;  // 0.01 %
// Burnham and Anderson's "essentially no support" for the model farther than
// 10 above the least (section 2.6): a count is passed by for more layers
// only then. At their margin of 2 for "substantial support", one or two in
// a hundred generated sheets over two-layer soils (at 1 to 5 % noise)
// gained a third layer fitted to their noise.
constexpr double kNoSupport = 10;
}  // namespace

LayerCountFit LayerCountFitOf(int layers, double rmsPercent, int readings) {
  const double p = 2 * layers - 1;
  const double m = readings;
  if (m - p - 1 <= 0) return {layers, rmsPercent, std::numeric_limits<double>::infinity()};
  const double rms = std::max(rmsPercent / 100, kRoundingRms);
  return {layers, rmsPercent, m * PortableLog(rms * rms) + 2 * p + 2 * p * (p + 1) / (m - p - 1)};
}

namespace {

double LeastAicc(const std::vector<LayerCountFit>& fits) {
  double least = std::numeric_limits<double>::infinity();
  for (const LayerCountFit& fit : fits) {
    if (!fit.passedOver) least = std::min(least, fit.aicc);
  }
  return least;
}

}  // namespace

bool CouldBeChosen(int layers, int readings, const std::vector<LayerCountFit>& fits) {
  return LayerCountFitOf(layers, 0, readings).aicc <= LeastAicc(fits) + kNoSupport;
}

int ChooseLayerCount(const std::vector<LayerCountFit>& fits) {
  const double least = LeastAicc(fits);
  for (size_t i = 0; i < fits.size(); ++i) {
    if (!fits[i].passedOver && fits[i].aicc <= least + kNoSupport) return static_cast<int>(i);
  }
  return 0;
}
