// The last check before a report: every figure it gives a finite number. The
// bounds on a design's values keep them so; a design they let through whose
// figures would still be nan or inf is refused rather than reported.
#pragma once
#include <string>

#include "GroundingResults.h"

// The first figure that is not a finite number, in words ("the resistance"),
// or "" when every one is.
std::string NonFiniteFigure(const GroundingResults& results);
