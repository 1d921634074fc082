// How many layers a sounding supports: the fewest that fit about as well as
// more would.
#pragma once
#include <vector>

struct LayerCountFit {
  int layers;
  double rmsPercent;
  // The RMS allowing for the 2n - 1 parameters spent on m readings,
  // rms x sqrt(m / (m - 2n + 1)): the residual standard error, an estimate
  // of the readings' error that does not shrink merely because parameters
  // were added. +infinity when there are no readings to spare.
  double residualStandardErrorPercent;
};

// Figures for a fit of `layers` layers with rmsPercent to `readings` readings.
//   3 layers, 2.5 %, 16 readings -> residual standard error 3.015 %
LayerCountFit LayerCountFitOf(int layers, double rmsPercent, int readings);

// The index in `fits` (ascending layer counts) of the fewest layers whose
// residual standard error is within 10 % of, or within 0.01 percentage
// points of, the best for any more layers. The first fit when none has
// readings to spare.
//   2 layers 6.7 %, 3 layers 3.0 %, 4 layers 3.07 % -> 3 layers
//   1 layer 10 %, 2 layers 9.5 %, 3 layers 1 %     -> 3 layers (2 cannot
//   fit the bump that 3 can)
//   2 layers 1e-10 %, 3 layers 1e-11 %             -> 2 layers
int ChooseLayerCount(const std::vector<LayerCountFit>& fits);
