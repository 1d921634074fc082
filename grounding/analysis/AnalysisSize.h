// Whether the analysis can take a design, judged from its size before any
// work: the memory the conductors' segments and the surface's samples would
// take at the analysis's peak, against the most it may take.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "GroundConductor.h"
#include "GroundingAnalysis.h"

// Each figure a count, or a count at the least where it is counted before
// the conductors are known (from a design's text); the segments are at
// least the conductors, each making one or more.
struct AnalysisSize {
  double conductors;
  double segments;        // at the least, as SegmentsAtLeast counts them
  double surfaceSamples;  // as SurfaceSamplesFor counts them
};

AnalysisSize SizeOf(const std::vector<GroundConductor>& conductors);

// The most memory an analysis may take: 8 GB, half a 16 GB workstation's
// and five times what a square kilometre of 10 m meshes (83,408 segments)
// takes with the compressed coupling (815 MB measured, 1.6 GB estimated);
// in a 32-bit build, whose process holds some 2 GB in all, 1.5 GB.
extern const double kMostAnalysisBytes;

// The memory the analysis would take at its peak, in bytes: the coupling
// matrix while the system is solved, or the surface's samples after, each
// beside what every segment keeps throughout. The dense matrix takes 8 N^2
// bytes; the compressed one, as measured on grids and yards of 1,000 to
// 83,000 segments, at most half of 64 N (log2 N)^2, which is taken; the
// surface about 8 bytes a sample, taken as 16 for the map drawn from them.
// By size, the coupling is the one the analysis would choose for the
// segments (GroundingAnalysis.h).
double AnalysisBytes(const AnalysisSize& size, SolverChoice solver);

// "" when the analysis can take a design of this size; else why not, with
// the estimate and the limit:
//   400000 conductors, segments and samples not yet counted, by size ->
//     "too large for the analysis: its 400000 conductors make at least as
//      many segments, which would take about 9.685 GB of memory with the
//      compressed coupling matrix, and at most 8 GB is possible"
std::string TooLargeForAnalysis(const AnalysisSize& size,
                                SolverChoice solver = SolverChoice::kBySize);

// The same for the segments the conductors were cut into, counted exactly:
//   40000 segments, 1000000 samples, dense ->
//     "too large for the analysis: its conductors make 40000 segments and its
//      surface takes 1000000 samples, which would take about 12.88 GB of
//      memory with the dense coupling matrix, and at most 8 GB is possible"
std::string TooLargeOnceCut(size_t segments, double surfaceSamples, SolverChoice solver);
