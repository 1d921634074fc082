// The map of a grounding analysis as an SVG document: the plan of the
// conductors and rods over the touch voltage in colour bands set against the
// tolerable touch voltages (TouchBands.h), with contour lines at the bands'
// edges, the touch area outlined and the map paler outside it, the maximum
// touch and step points labelled inside the plot, the colour scale with the
// tolerable touch voltages named and a key under it, and the resistance,
// ground potential rise and verdict in the title.
#pragma once
#include <string>
#include <vector>

#include "GroundingAnalysis.h"
#include "SafetyVerdict.h"
#include "ShockLimits.h"

// limits: those of the colour scale (on the rock); places: every place the
// verdict judged, the worst of which the title names.
std::string GroundingMapSvg(const std::vector<GroundConductor>& conductors,
                            const GroundingAnalysis& analysis, const ShockLimits& limits,
                            const std::vector<ShockPlace>& places);
