// Everything the ground command reports: the tolerable voltages, the IEEE 80
// equations' figures, the conductors' sizes and the numerical analysis, from
// which the verdict follows.
#pragma once
#include <optional>
#include <vector>

#include "ConductorSize.h"
#include "FaultCurrentFigures.h"
#include "GroundingAnalysis.h"
#include "Ieee80Assessment.h"
#include "SafetyVerdict.h"
#include "ShockLimits.h"

struct GroundingResults {
  ShockLimits limits;                   // on the rock, or the bare soil without one
  std::optional<ShockLimits> bareSoil;  // with the rock's extent: off it
  double decrementFactor;
  Amperes gridCurrent;  // IG, after the decrement and split factors: what both analyses used
  Ieee80Assessment ieee80;
  GroundingAnalysis numerical;
  std::vector<ShockPlace> places;  // every voltage judged, as ShockPlacesOf lists them
  ConductorSizes conductorSizes;   // no kinds unless the design names materials
  // Where the design gives the fault current: how the grid current was found.
  std::optional<FaultCurrentFigures> faultCurrent;
};
