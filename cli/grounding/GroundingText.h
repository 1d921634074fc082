// The ground command's report for people: figures to four significant digits,
// lengths in metres with feet beside them, and the verdict in words.
#pragma once
#include <string>

#include "GroundingDesign.h"
#include "GroundingResults.h"

// Appends the report of the design's results: the soil, conductors and fault
// it was given, the limits, the IEEE 80 figures, the numerical analysis and,
// last, the verdict:
//   Verdict: not safe: the worst is the largest touch voltage, 1101 V, above
//   the tolerable 621 V for 50 kg and above 840.5 V for 70 kg; ...
//   The verdict rests on the numerical analysis; IEEE 80's equations give ...
void AppendGroundingText(const GroundingDesign& design, const GroundingResults& results,
                         std::string& out);
