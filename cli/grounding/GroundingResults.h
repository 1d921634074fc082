// Everything the ground command reports: the tolerable voltages, the IEEE 80
// equations' figures and the numerical analysis, from which the verdict follows.
#pragma once

#include "GroundingAnalysis.h"
#include "Ieee80Assessment.h"
#include "ShockLimits.h"

struct GroundingResults {
  ShockLimits limits;
  double decrementFactor;
  Ieee80Assessment ieee80;
  GroundingAnalysis numerical;
};
