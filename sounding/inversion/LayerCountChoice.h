// How many layers a sounding supports: the fewest that the data do not rule
// out against more, by Akaike's information criterion, among the counts
// whose fit the readings determine.
#pragma once
#include <vector>

struct LayerCountFit {
  int layers;
  double rmsPercent;
  // AICc = m ln(rms^2) + 2p + 2p(p + 1)/(m - p - 1) for p = 2n - 1
  // parameters fitted to m readings (C. M. Hurvich and C.-L. Tsai,
  // "Regression and time series model selection in small samples",
  // Biometrika 76(2), 1989): the fit's misfit with a price on every
  // parameter, steeper as they near the number of readings. An RMS below
  // 0.01 % counts as 0.01 %: no readings are that exact, and below it the
  // misfit is rounding. +infinity when m <= p + 1.
  double aicc;
  // The first layer (counting from 1) whose resistivity, or its thickness,
  // the fit leaves undetermined; 0 when it leaves none, or was not looked at
  // (only the counts chosen, one after another, are).
  int undeterminedLayer = 0;
  bool undeterminedThickness = false;
  bool passedOver = false;  // left out of the choice: it leaves a layer undetermined
};

// Figures for a fit of `layers` layers with rmsPercent to `readings` readings.
//   2 layers, 3 %, 11 readings  -> AICc 11 ln(0.03^2) + 6 + 24/7 = -67.7
//   2 layers, 0 %, 11 readings  -> AICc 11 ln(1e-8) + 6 + 24/7 = -193.2
//   3 layers, 3 %, 6 readings   -> +infinity
LayerCountFit LayerCountFitOf(int layers, double rmsPercent, int readings);

// The index in `fits` (ascending layer counts) of the fewest layers whose
// AICc is no more than 10 above the least: K. P. Burnham and D. R. Anderson
// ("Model selection and multimodel inference", Springer, 2002, section 2.6)
// find essentially no support in the data for a model farther off, so that
// layers are added only while fewer have none. The counts passed over take
// no part. The first fit when none has a finite AICc.
//   AICc 10, -60, -75, -74.5, -70 -> 3 layers
//   AICc 10, -60, -68, -59, -58   -> 2 layers (3 are within 10 of it)
//   AICc 10, -60, -75 passed over, -74.5 passed over, -71 -> 5 layers
//   AICc 10, -60, -75 passed over, -61 -> 2 layers
int ChooseLayerCount(const std::vector<LayerCountFit>& fits);

// Whether `layers` layers fitted to `readings` readings could still be
// chosen after `fits` (the counts below it): not when its AICc, even at an
// RMS of 0.01 %, would lie more than 10 above the least of theirs. Since that
// AICc grows with the count, no count above it could be chosen either.
//   11 readings after AICc 10, -67.7 (2 layers at 3 %), -70 -> 4 layers
//     could (-151.3 at 0.01 %), 5 could not (-4.6)
bool CouldBeChosen(int layers, int readings, const std::vector<LayerCountFit>& fits);
