// The report's design and safety sections, their figures worded as ground's
// text report words them.
#pragma once
#include <string>

#include "StudyAnalysis.h"

// The plan, the conductors' lengths, the fault current and its split, and
// the conductor size check.
void AppendDesignSection(const StudyAnalysis& analysis, std::string& html);

// The tolerable voltages and what they assume, IEEE 80's figures beside the
// numerical ones, the touch-voltage map, the largest voltages and where, the
// points asked for, the fences and the verdict.
void AppendSafetySection(const StudyAnalysis& analysis, std::string& html);
