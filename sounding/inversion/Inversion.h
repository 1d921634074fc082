// Layered earths fitted to soundings by damped least squares: the entry
// point for one sounding.
#pragma once
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Electrodes.h"
#include "LayerCountChoice.h"
#include "LayerParameters.h"
#include "LayeredEarth.h"
#include "PreparedSounding.h"
#include "Units.h"

constexpr int kAutomaticLayerCount = 0;
constexpr int kMostLayers = 5;

struct InversionOptions {
  // 1 .. kMostLayers, or kAutomaticLayerCount: the fewest layers whose fit
  // the data do not rule out against more (see ChooseLayerCount), trying from 1 up to
  // kMostLayers while the readings at different spacings number more than
  // twice the layers, and passing over a count above one whose fit leaves a
  // layer's resistivity or thickness undetermined (at a search bound, or
  // its 95 % range runs to one).
  int layers = 2;
  // Parameters held at known values (resistivities in ohm-m, thicknesses in
  // metres); only with a given number of layers, at least one left free.
  std::vector<HeldLayerParameter> fixed = {};
  // Whether to find the 95 % profile ranges of the parameters (see
  // ProfileRanges), which costs several times the fit.
  bool ranges = true;
  // Whether to look for a reading that stands far out from the others (see
  // FindOutlyingReading), which fits the others again where one may.
  bool suspects = true;
};

// What the readings determine of one fitted layer.
struct LayerDetermination {
  // The fit ended within 1 % of the search bound: the readings do not
  // determine the parameter.
  bool rhoAtBound = false, thicknessAtBound = false;
  bool rhoFixed = false, thicknessFixed = false;  // held at a value given
  // The 95 % profile ranges {low, high}, NaN when not determined (no more
  // readings than free parameters, a held parameter, the half-space's
  // thickness, or ranges not asked for), and whether each end, {low, high},
  // runs to a bound.
  std::pair<OhmMetres, OhmMetres> rhoRange{kNoRange, kNoRange};
  std::pair<Metres, Metres> thicknessRange{kNoRange, kNoRange};
  std::pair<bool, bool> rhoRangeAtBound{false, false}, thicknessRangeAtBound{false, false};
  static constexpr double kNoRange = std::numeric_limits<double>::quiet_NaN();
};

struct FittedReading {
  OhmMetres observed;
  OhmMetres calculated;   // NaN where the model gives none (a reading left out)
  bool excluded = false;  // left out of the fit on request
  // Stands far out from the others (see FindOutlyingReading): then
  // othersRatio is observed / what the fit of the others calculates there.
  bool suspect = false;
  double othersRatio = 0;
};

struct InversionResult {
  std::string error;           // why nothing was fitted; empty when a model was
  // The reading the error blames, counting from 1 in the order given, 0 when
  // it blames none; the error then begins with its ReadingPlace.
  size_t errorReading = 0;
  LayeredEarth earth;          // top down, the half-space last
  std::vector<Metres> depths;  // from the surface to the bottom of each layer above the half-space
  double rmsPercent = 0;       // sqrt(mean(((observed - calculated)/observed)^2)) x 100
  int iterations = 0;          // Levenberg-Marquardt steps taken by the winning start
  // One per reading, in the order given, those left out of the fit among
  // them, calculated by it.
  std::vector<FittedReading> fitted;
  // Under kAutomaticLayerCount: every count tried, fewest first, those
  // passed over marked, and which of them was chosen; otherwise empty and -1.
  std::vector<LayerCountFit> layerCounts;
  int chosenLayerCount = -1;
  std::vector<LayerDetermination> determination;  // one per layer, top down
};

// Fits a layered earth to a prepared sounding's readings: observed apparent
// resistivities (ohm-m) measured with electrodes (one layout per reading), as
// ForwardModel predicts them. The fit minimises the RMS of the relative
// misfits over the logarithms of the layer resistivities and thicknesses,
// from many starting models (see FitLayers). Readings at one median depth of
// investigation count once towards the 2n - 1 that n layers need. The
// error is the sounding's own, one of InversionRefusal's, or that no earth
// tried gives finite apparent resistivities, which blames the first reading
// whose electrodes give none over a uniform earth where one does.
//   Wenner, 11 spacings a = 1 .. 100 m, readings of {{100, 10}, {5}} as
//   ForwardModel predicts them, 2 layers: {{100.00000000000028,
//   10.000000000000071}, {4.9999999999999742}}, depths {4.9999999999999742},
//   rmsPercent 4.9e-13, 6 iterations
//   the same, layers automatic: 2 layers chosen; layerCounts 1 and 2 with
//   rmsPercent 62.25 and 4.9e-13, AICc -8.0 and -193.2 (3 layers are not
//   tried: even at an RMS of 0.01 % their AICc, -180.6, would lie more than
//   2 above -193.2)
//   4 readings, 3 layers: error "3 layers need at least 5 readings at
//     different spacings; the sounding has 4"
//   Wenner at 5 spacings from 1 to 10 m, the 4th moved to a = 1e300 m: error
//     "reading 4: the model gives no finite apparent resistivity at these
//     electrodes", errorReading 4
InversionResult InvertSounding(const PreparedSounding& sounding, const InversionOptions& options);
// The same for readings not yet prepared.
InversionResult InvertSounding(const std::vector<Electrodes>& electrodes,
                               const std::vector<OhmMetres>& observed,
                               const InversionOptions& options);

// Why InvertSounding would refuse the sounding under these options (the
// texts of its error), or the empty text when it will fit it; cheap, so
// that a caller can check every sounding before fitting any.
//   4 readings, 3 layers -> "3 layers need at least 5 readings at different
//     spacings; the sounding has 4"
std::string InversionRefusal(const PreparedSounding& sounding, const InversionOptions& options);
