// A grounding design assessed whole, as every command that reports one does:
// first what keeps it from the analysis, then the tolerable voltages, the
// IEEE 80 equations, the fault current's split, the conductors' sizes, the
// numerical analysis and the places the verdict judges.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GroundingDesign.h"
#include "GroundingResults.h"
#include "Segments.h"

// The design (its soil given) too large for the analysis, then pieces not
// joined or too thick, in words; "" when none, and then `segments` holds the
// bonded conductors cut for the analysis. The size is the memory the
// analysis would take with the coupling `solver` asks for (AnalysisSize.h),
// counted from the conductors' lengths and extent before any is cut, a
// fence's posts among them: their number first, before any is placed.
std::string ProblemBeforeAnalysis(const GroundingDesign& design, std::vector<Segment>& segments,
                                  SolverChoice solver = SolverChoice::kBySize);

// Everything a report of the design says, on the segments that check cut.
// When the analysis did not converge, its places are left empty. The
// solver keeps the coupling matrix as `solver` says and the analysis tells
// `progress` its stages, both as AnalysisRequest says (GroundingAnalysis.h).
GroundingResults AssessDesign(
    const GroundingDesign& design, const std::vector<Segment>& segments, int mostIterations,
    SolverChoice solver = SolverChoice::kBySize,
    const std::function<void(const char* stage, double shareDone)>& progress = {});
