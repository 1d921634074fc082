// The size the analysis takes, the memory it would need, and the words for
// a design beyond the limit: counts beyond what an int holds written whole.
#include <gtest/gtest.h>

#include <cmath>

#include "AnalysisSize.h"
#include "ShortestNumber.h"

namespace {

TEST(AnalysisSizeTest, OneWireIsCountedAsTheAnalysisCutsAndSamplesIt) {
  // Segments 6 at the least (it makes 8); the surface 16 m by 6 m, every 0.5 m.
  const AnalysisSize size = SizeOf({{{0, 0, 0.5}, {10, 0, 0.5}, 0.01}});
  EXPECT_EQ(size.conductors, 1);
  EXPECT_EQ(size.segments, 6);
  EXPECT_EQ(size.surfaceSamples, 33 * 13);
}

TEST(AnalysisSizeTest, TheMemoryIsTheCouplingsOrTheSurfacesBesideTheSegments) {
  const double perSegment = 2048;
  struct Case {
    AnalysisSize size;
    SolverChoice solver;
    double bytes;
  };
  const double log2OfLarge = std::log2(83408.0);
  const Case cases[] = {
      // Dense below 1000 segments by size, and wherever asked.
      {{10, 999, 100}, SolverChoice::kBySize, 8 * 999.0 * 999 + perSegment * 999},
      {{10, 12000, 100}, SolverChoice::kDense, 8 * 12000.0 * 12000 + perSegment * 12000},
      {{10, 83408, 4e6},
       SolverChoice::kBySize,
       64 * 83408 * log2OfLarge * log2OfLarge + perSegment * 83408},
      {{10, 1024, 0}, SolverChoice::kCompressed, 64 * 1024 * 10 * 10 + perSegment * 1024},
      // The conductors when more than the segments counted.
      {{999, 0, 0}, SolverChoice::kDense, 8 * 999.0 * 999 + perSegment * 999},
      // The surface when it takes more than the coupling.
      {{1, 6, 1e9}, SolverChoice::kBySize, 16e9 + perSegment * 6},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AnalysisBytes(c.size, c.solver), c.bytes);
}

TEST(AnalysisSizeTest, ADesignBeyondTheLimitIsRefusedWithItsEstimate) {
  ASSERT_LE(kMostAnalysisBytes, 8e9) << "the designs below are sized for this limit";
  const std::string limit =
      ", and at most " + ForPeople(kMostAnalysisBytes / 1e9) + " GB is possible";
  const std::pair<AnalysisSize, std::string> cases[] = {
      {{400000, 0, 0},
       "its 400000 conductors make at least as many segments, which would take about 9.685 GB of "
       "memory with the compressed coupling matrix"},
      {{1, 2400000002, 1e9},
       "its conductors make at least 2400000002 segments and its surface takes 1000000000 "
       "samples, which would take about 154100 GB of memory with the compressed coupling "
       "matrix"},
      {{1, 6, 6e8},
       "its conductors make at least 6 segments and its surface takes 600000000 samples, which "
       "would take about 9.6 GB of memory with the dense coupling matrix"},
  };
  for (const auto& [size, words] : cases)
    EXPECT_EQ(TooLargeForAnalysis(size), "too large for the analysis: " + words + limit);
  EXPECT_EQ(TooLargeForAnalysis({1, 6, 4e6}), "");
  // Forced dense, judged by the dense matrix.
  EXPECT_EQ(TooLargeOnceCut(40000, 1e6, SolverChoice::kCompressed), "");
  EXPECT_EQ(TooLargeOnceCut(40000, 1e6, SolverChoice::kDense),
            "too large for the analysis: its conductors make 40000 segments and its surface "
            "takes 1000000 samples, which would take about 12.88 GB of memory with the dense "
            "coupling matrix" +
                limit);
}

}  // namespace
