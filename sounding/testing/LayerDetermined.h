// Whether a fit leaves a layer undetermined, for the tests and the layer-count
// rates that hold the automatic count to never choosing such a fit.
#pragma once

#include "Inversion.h"

// Whether the fit leaves a layer's resistivity or thickness undetermined:
// at a search bound, or its range runs to one.
inline bool AnyLayerUndetermined(const InversionResult& result) {
  for (const LayerDetermination& d : result.determination) {
    if (d.rhoAtBound || d.thicknessAtBound || d.rhoRangeAtBound.first || d.rhoRangeAtBound.second ||
        d.thicknessRangeAtBound.first || d.thicknessRangeAtBound.second)
      return true;
  }
  return false;
}
