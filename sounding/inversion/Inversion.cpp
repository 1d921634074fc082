// One prepared sounding: a fixed or chosen number of layers fitted, and the
// result laid out for printing.
#include "Inversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "EquivalenceRanges.h"
#include "LayerFit.h"
#include "PortableMath.h"
#include "SoundingCurve.h"
#include "StartingModels.h"
#include "OutlyingReading.h"

namespace {

constexpr double kUndetermined = std::numeric_limits<double>::quiet_NaN();

std::string TooFewReadings(int layers, size_t distinct) {
  return std::to_string(layers) + (layers == 1 ? " layer needs" : " layers need") + " at least " +
         std::to_string(2 * layers - 1) + " readings at different spacings; the sounding has " +
         std::to_string(distinct);
}

// The fit of one layer more than the last of `fits` (of 1, 2, ... layers),
// also started from that fit with each of its layers split in two, so that
// more layers never fit worse than fewer (beyond the forward model's
// accuracy). Every count is
// fitted after the counts below it, so that it fits the same whether it was
// asked for or chosen.
LayerFit FitNextLayerCount(const ForwardModel& model, const Eigen::VectorXd& observed,
                           const std::vector<SoundingCurvePoint>& curve,
                           const std::vector<LayerFit>& fits, const LayerParameterMap& map) {
  const bool previousFitted =
      !fits.empty() && fits.back().rms != std::numeric_limits<double>::infinity();
  const std::vector<LayeredEarth> splits =
      previousFitted ? SplitModels(fits.back().earth, curve) : std::vector<LayeredEarth>{};
  return FitLayers(model, observed, curve, map, splits);
}

// The fit of the map's layers, the counts below it fitted first with every
// parameter free.
LayerFit FitLayerCount(const ForwardModel& model, const Eigen::VectorXd& observed,
                       const std::vector<SoundingCurvePoint>& curve, const LayerParameterMap& map) {
  std::vector<LayerFit> fits;
  for (int layers = 1; layers < map.Layers(); ++layers)
    fits.push_back(FitNextLayerCount(model, observed, curve, fits, LayerParameterMap(layers)));
  return FitNextLayerCount(model, observed, curve, fits, map);
}

// The first layer (counting from 1) whose resistivity or thickness the fit
// leaves undetermined: ended at a search bound, or its 95 % range runs to
// one. 0 when every parameter is determined.
int UndeterminedLayer(const LayerFit& fit, const std::vector<ProfileRange>& ranges,
                      bool& thickness) {
  const size_t layers = static_cast<size_t>(fit.earth.resistivity.size());
  for (size_t k = 0; k < fit.atBound.size(); ++k) {
    const bool undetermined =
        fit.atBound[k] || (k < ranges.size() && (ranges[k].lowAtBound || ranges[k].highAtBound));
    if (!undetermined) continue;
    thickness = k >= layers;
    return static_cast<int>(thickness ? k - layers : k) + 1;
  }
  return 0;
}

// The profile ranges of one count's fit; none when it fitted nothing.
std::vector<ProfileRange> RangesOfCount(const ForwardModel& model, const Eigen::VectorXd& observed,
                                        const std::vector<SoundingCurvePoint>& curve,
                                        const LayerFit& fit, int layers) {
  if (fit.rms == std::numeric_limits<double>::infinity()) return {};
  return ProfileRanges(model, observed, curve, LayerParameterMap(layers), fit.free, fit.rms);
}

// Fits 1, 2, ... layers while the readings at different spacings give a
// finite AICc (more than 2n of them) and the next count could still be
// chosen, and keeps the chosen count with its profile ranges. A count above
// one whose fit leaves a layer undetermined is passed over and the choice
// made again without it: the readings do not support a layer they cannot
// place, even where they fit fewer layers worse.
LayerFit FitChosenLayerCount(const ForwardModel& model, const Eigen::VectorXd& observed,
                             const std::vector<SoundingCurvePoint>& curve, InversionResult& result,
                             std::vector<ProfileRange>& ranges) {
  const int distinct = static_cast<int>(curve.size());
  std::vector<LayerFit> fits;
  do {
    const int layers = static_cast<int>(fits.size()) + 1;
    fits.push_back(FitNextLayerCount(model, observed, curve, fits, LayerParameterMap(layers)));
    result.layerCounts.push_back(
        LayerCountFitOf(static_cast<int>(fits.size()), 100 * fits.back().rms, distinct));
  } while (static_cast<int>(fits.size()) < kMostLayers &&
           2 * (static_cast<int>(fits.size()) + 1) < distinct &&
           CouldBeChosen(static_cast<int>(fits.size()) + 1, distinct, result.layerCounts));
  std::vector<LayerCountFit>& counts = result.layerCounts;
  size_t chosen = static_cast<size_t>(ChooseLayerCount(counts));
  ranges = RangesOfCount(model, observed, curve, fits[chosen], counts[chosen].layers);
  while (counts[chosen].layers > 1) {
    LayerCountFit& count = counts[chosen];
    count.undeterminedLayer = UndeterminedLayer(fits[chosen], ranges, count.undeterminedThickness);
    if (count.undeterminedLayer == 0) break;
    count.passedOver = true;
    chosen = static_cast<size_t>(ChooseLayerCount(counts));
    ranges = RangesOfCount(model, observed, curve, fits[chosen], counts[chosen].layers);
  }
  result.chosenLayerCount = counts[chosen].layers;
  return fits[chosen];
}

// The parameters that options hold, resistivities scaled as the readings
// are; false where one names no parameter of the layers or all are held.
bool HeldParameters(const InversionOptions& options, int layers, int binaryScale,
                    LayerParameterMap& map) {
  std::vector<HeldLayerParameter> held = options.fixed;
  for (HeldLayerParameter& h : held) {
    if (!h.thickness) h.value = std::ldexp(h.value, -binaryScale);
  }
  map = LayerParameterMap(layers);
  return map.Hold(held) && map.FreeCount() > 0;
}

// The ends of a profile range as values, resistivities unscaled.
std::pair<double, double> RangeValues(const std::vector<ProfileRange>& ranges, size_t k,
                                      int binaryScale) {
  if (ranges.empty()) return {kUndetermined, kUndetermined};
  return {std::ldexp(PortableExp(ranges[k].low), binaryScale),
          std::ldexp(PortableExp(ranges[k].high), binaryScale)};
}

std::pair<bool, bool> RangeAtBound(const std::vector<ProfileRange>& ranges, size_t k) {
  if (ranges.empty()) return {false, false};
  return {ranges[k].lowAtBound, ranges[k].highAtBound};
}

// What the readings determine of each layer: the fit's ends at bounds,
// the held parameters, and the profile ranges.
std::vector<LayerDetermination> DeterminationOf(const LayerFit& fit, const LayerParameterMap& map,
                                                const std::vector<ProfileRange>& ranges,
                                                int binaryScale) {
  const size_t layers = static_cast<size_t>(map.Layers());
  std::vector<LayerDetermination> determination(layers);
  for (size_t i = 0; i < layers; ++i) {
    LayerDetermination& d = determination[i];
    d.rhoAtBound = fit.atBound[i];
    d.rhoFixed = map.IsHeld(static_cast<Eigen::Index>(i));
    d.rhoRange = RangeValues(ranges, i, binaryScale);
    d.rhoRangeAtBound = RangeAtBound(ranges, i);
    if (i + 1 == layers) continue;
    const size_t h = layers + i;
    d.thicknessAtBound = fit.atBound[h];
    d.thicknessFixed = map.IsHeld(static_cast<Eigen::Index>(h));
    d.thicknessRange = RangeValues(ranges, h, 0);
    d.thicknessRangeAtBound = RangeAtBound(ranges, h);
  }
  return determination;
}

// The fit with its held values as given, not as their logarithms give them
// back (resistivities scaled as the readings are).
LayerFit WithHeldValuesAsGiven(LayerFit fit, const InversionOptions& options, int binaryScale) {
  for (const HeldLayerParameter& held : options.fixed) {
    const size_t layer = static_cast<size_t>(held.layer);
    if (held.thickness) {
      fit.earth.thickness[layer] = held.value;
    } else {
      fit.earth.resistivity[layer] = std::ldexp(held.value, -binaryScale);
    }
  }
  return fit;
}

// The readings left out of the fit, in their places among the fitted ones,
// calculated by the fitted earth (NaN where it gives nothing finite).
void LayOutLeftOut(const PreparedSounding& sounding, InversionResult& result) {
  if (sounding.leftOut.empty()) return;
  std::vector<Electrodes> layouts;
  for (const LeftOutReading& reading : sounding.leftOut) layouts.push_back(reading.electrodes);
  const Eigen::VectorXd calculated = ForwardModel(layouts).Predict(result.earth);
  for (size_t k = 0; k < sounding.leftOut.size(); ++k) {
    const LeftOutReading& reading = sounding.leftOut[k];
    const double value = calculated[static_cast<Eigen::Index>(k)];
    FittedReading row{reading.observed, std::isfinite(value) ? value : kUndetermined};
    row.excluded = true;
    result.fitted.insert(result.fitted.begin() + static_cast<std::ptrdiff_t>(reading.place), row);
  }
}

void LayOut(const LayerFit& fit, const PreparedSounding& sounding, InversionResult& result) {
  const int binaryScale = sounding.binaryScale;
  const std::vector<OhmMetres>& observed = sounding.observed;
  const std::vector<int>& distinctOf = sounding.layouts.index;
  result.earth = fit.earth;
  for (OhmMetres& rho : result.earth.resistivity) rho = std::ldexp(rho, binaryScale);
  Metres depth = 0;
  for (Metres h : fit.earth.thickness) result.depths.push_back(depth += h);
  result.rmsPercent = 100 * fit.rms;
  result.iterations = fit.iterations;
  result.fitted.reserve(observed.size());
  for (size_t i = 0; i < observed.size(); ++i) {
    result.fitted.push_back({observed[i], std::ldexp(fit.calculated[distinctOf[i]], binaryScale)});
  }
  LayOutLeftOut(sounding, result);
}

// The first reading (counting from 1) whose electrodes give no finite
// apparent resistivity over a uniform earth of the readings' mean, which no
// layered earth then mends: electrodes beyond the reach of doubles. 0 when
// every one gives one.
size_t ReadingBeyondTheModel(const ForwardModel& model) {
  const Eigen::VectorXd uniform = model.Predict(LayeredEarth{{1}, {}});
  for (Eigen::Index i = 0; i < uniform.size(); ++i) {
    if (!std::isfinite(uniform[i])) return static_cast<size_t>(i) + 1;
  }
  return 0;
}

}  // namespace

std::string InversionRefusal(const PreparedSounding& sounding, const InversionOptions& options) {
  if (options.layers != kAutomaticLayerCount &&
      (options.layers < 1 || options.layers > kMostLayers))
    return "the number of layers must be 1 to " + std::to_string(kMostLayers) + ", or automatic";
  if (!options.fixed.empty() && options.layers == kAutomaticLayerCount)
    return "fixed layer parameters need a fixed number of layers";
  LayerParameterMap map(1);
  if (options.layers != kAutomaticLayerCount && !HeldParameters(options, options.layers, 0, map))
    return "the fixed parameters must name layers of the model, hold positive values and leave one "
           "free";
  if (!sounding.error.empty()) return sounding.error;
  const size_t distinct = sounding.curve.size();
  if (options.layers != kAutomaticLayerCount && 2 * options.layers - 1 > static_cast<int>(distinct))
    return TooFewReadings(options.layers, distinct);
  return {};
}

InversionResult InvertSounding(const PreparedSounding& sounding, const InversionOptions& options) {
  InversionResult result;
  result.error = InversionRefusal(sounding, options);
  if (!result.error.empty()) {
    if (result.error == sounding.error) result.errorReading = sounding.errorReading;
    return result;
  }
  const ForwardModel model(sounding.layouts);
  LayerParameterMap map(1);
  if (options.layers != kAutomaticLayerCount)
    HeldParameters(options, options.layers, sounding.binaryScale, map);
  // The automatic count finds the ranges of the counts it looks at, asked
  // for or not: they tell whether the readings determine the layers.
  std::vector<ProfileRange> ranges;
  const LayerFit fit =
      options.layers == kAutomaticLayerCount
          ? FitChosenLayerCount(model, sounding.scaled, sounding.curve, result, ranges)
          : FitLayerCount(model, sounding.scaled, sounding.curve, map);
  if (fit.rms == std::numeric_limits<double>::infinity()) {
    const size_t beyond = ReadingBeyondTheModel(model);
    result.errorReading = beyond == 0 ? 0 : ReadingAmongAll(sounding.leftOut, beyond);
    result.error =
        beyond == 0
            ? "no layered earth tried gives finite apparent resistivities for these readings"
            : ReadingPlace(result.errorReading) +
                  "the model gives no finite apparent resistivity at these electrodes";
    return result;
  }
  if (options.layers == kAutomaticLayerCount) {
    map = LayerParameterMap(result.chosenLayerCount);
  } else if (options.ranges) {
    ranges = ProfileRanges(model, sounding.scaled, sounding.curve, map, fit.free, fit.rms);
  }
  if (!options.ranges) ranges = {};
  LayOut(WithHeldValuesAsGiven(fit, options, sounding.binaryScale), sounding, result);
  result.determination = DeterminationOf(fit, map, ranges, sounding.binaryScale);
  const OutlyingReading suspect =
      options.suspects ? FindOutlyingReading(sounding, options) : OutlyingReading{};
  if (suspect.reading > 0) {
    FittedReading& row = result.fitted[ReadingAmongAll(sounding.leftOut, suspect.reading) - 1];
    row.suspect = true;
    row.othersRatio = suspect.ratio;
  }
  return result;
}

InversionResult InvertSounding(const std::vector<Electrodes>& electrodes,
                               const std::vector<OhmMetres>& observed,
                               const InversionOptions& options) {
  return InvertSounding(PrepareSounding(electrodes, observed), options);
}
