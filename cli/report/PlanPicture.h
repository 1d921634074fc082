// The design's plan as an SVG picture: the buried conductors as lines, the
// rods as dots, the fences dashed with their posts, and the crushed rock's
// extent shaded, to scale in metres with the extent written under it.
#pragma once
#include <string>

#include "GroundingDesign.h"

std::string PlanPictureSvg(const GroundingDesign& design);
