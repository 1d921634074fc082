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

// The report's pieces, for a report that lays them out otherwise.
// "(7, 7) m [(22.97, 22.97) ft]"
std::string PlaceText(const SurfacePoint& at);
// "1101 V at (7, 7) m [(22.97, 22.97) ft]"
std::string TouchAt(Volts touch, const SurfacePoint& at);
// "312 V from (0, 0) m [...] to (1, 0) m [...]"
std::string StepAt(Volts step, const SurfacePoint& from, const SurfacePoint& to);
// The soil, surface layer, conductors and grid current, a line each, and a
// blank line.
void AppendDesignText(const GroundingDesign& design, const GroundingResults& r, std::string& out);
// The tolerable voltages; where: "" or " off the rock, on the bare top soil".
void AppendLimitsText(const ShockLimits& l, const char* where, std::string& out);
// Each of these after a blank line.
void AppendIeee80Text(const GroundingResults& r, std::string& out);
void AppendConductorSizesText(const ConductorSizes& sizes, std::string& out);
void AppendNumericalText(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                         std::string& out);
void AppendFencesText(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                      std::string& out);
