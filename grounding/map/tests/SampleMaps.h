// A small grounding design analysed once for the map's tests: two 6 m meshes
// with a rod, in two layers, its touch voltage above the 70 kg limit in parts.
#pragma once
#include <vector>

#include "GroundingAnalysis.h"
#include "GroundingMap.h"

inline const std::vector<GroundConductor>& SampleConductors() {
  static const std::vector<GroundConductor> conductors = {
      {{0, 0, 0.6}, {12, 0, 0.6}, 0.01},  {{0, 6, 0.6}, {12, 6, 0.6}, 0.01},
      {{0, 0, 0.6}, {0, 6, 0.6}, 0.01},   {{6, 0, 0.6}, {6, 6, 0.6}, 0.01},
      {{12, 0, 0.6}, {12, 6, 0.6}, 0.01}, {{12, 6, 0.6}, {12, 6, 4.6}, 0.016}};
  return conductors;
}

inline const GroundingAnalysis& SampleAnalysis() {
  static const GroundingAnalysis analysis =
      AnalyseGrounding(SampleConductors(), LayeredEarth{{200, 50}, {2}}, 500, {});
  return analysis;
}

// The 50 kg touch limit above the GPR, the 70 kg one within it; both step
// limits exceeded.
inline ShockLimits SampleLimits(const GroundingAnalysis& a) {
  return {1, 1.2 * a.gpr, 0.5 * a.gpr, 0.1 * a.maxStep, 0.2 * a.maxStep};
}
