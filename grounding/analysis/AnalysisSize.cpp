// Counts may pass any integer (a conductor 1e7 m long makes four million
// segments, many of them more): each is a double, written whole, and so is
// every estimate, which no count overflows.
#include "AnalysisSize.h"

#include <algorithm>
#include <cmath>

#include "GroundingAnalysis.h"
#include "Segments.h"
#include "ShortestNumber.h"

const double kMostAnalysisBytes = sizeof(void*) < 8 ? 1.5e9 : 8e9;

namespace {

// What each segment keeps throughout: its geometry, its current, the
// solver's vectors and its place in the cluster tree, taken generously.
constexpr double kBytesPerSegment = 2048;
constexpr double kBytesPerSample = 16;

bool Compressed(double segments, SolverChoice solver) {
  return solver == SolverChoice::kCompressed ||
         (solver == SolverChoice::kBySize && segments >= kCompressedFromSegments);
}

double CouplingBytes(double segments, bool compressed) {
  if (!compressed) return 8 * segments * segments;
  const double log2 = std::log2(std::max(segments, 2.0));
  return 64 * segments * log2 * log2;
}

std::string GigabytesForPeople(double bytes) { return ForPeople(bytes / 1e9) + " GB"; }

// `counted`: what makes the size, in words after "its".
std::string TooLarge(const std::string& counted, const AnalysisSize& size, SolverChoice solver) {
  const double bytes = AnalysisBytes(size, solver);
  if (bytes <= kMostAnalysisBytes) return "";
  std::string words = "too large for the analysis: its " + counted;
  if (size.surfaceSamples > 0)
    words += " and its surface takes " + CountForPeople(size.surfaceSamples) + " samples";
  const bool compressed = Compressed(std::max(size.conductors, size.segments), solver);
  return words + ", which would take about " + GigabytesForPeople(bytes) + " of memory with the " +
         (compressed ? "compressed" : "dense") + " coupling matrix, and at most " +
         GigabytesForPeople(kMostAnalysisBytes) + " is possible";
}

}  // namespace

AnalysisSize SizeOf(const std::vector<GroundConductor>& conductors) {
  return {static_cast<double>(conductors.size()), SegmentsAtLeast(conductors),
          SurfaceSamplesFor(conductors)};
}

double AnalysisBytes(const AnalysisSize& size, SolverChoice solver) {
  const double segments = std::max(size.conductors, size.segments);
  const double coupling = CouplingBytes(segments, Compressed(segments, solver));
  return std::max(coupling, kBytesPerSample * size.surfaceSamples) + kBytesPerSegment * segments;
}

std::string TooLargeForAnalysis(const AnalysisSize& size, SolverChoice solver) {
  if (size.conductors > size.segments)
    return TooLarge(CountForPeople(size.conductors) + " conductors make at least as many segments",
                    size, solver);
  return TooLarge("conductors make at least " + CountForPeople(size.segments) + " segments", size,
                  solver);
}

std::string TooLargeOnceCut(size_t segments, double surfaceSamples, SolverChoice solver) {
  const double count = static_cast<double>(segments);
  return TooLarge("conductors make " + CountForPeople(count) + " segments",
                  {count, count, surfaceSamples}, solver);
}
