// The map of a grounding analysis as an SVG document: the plan of the
// conductors and rods over the touch voltage in colour, with contour lines,
// the tolerable touch voltages on the colour scale, the maximum touch and step
// points, and the resistance, ground potential rise and verdict in the title.
#pragma once
#include <string>
#include <vector>

#include "GroundingAnalysis.h"
#include "ShockLimits.h"

std::string GroundingMapSvg(const std::vector<GroundConductor>& conductors,
                            const GroundingAnalysis& analysis, const ShockLimits& limits);
