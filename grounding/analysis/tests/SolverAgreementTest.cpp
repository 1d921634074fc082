// The compressed coupling against the dense one on whole analyses: the
// resistance within 0.2 %, the largest touch voltage within 0.5 % and the
// largest step voltage within 1 %.
#include <gtest/gtest.h>

#include <vector>

#include "AnnexHGrids.h"
#include "GroundingAnalysis.h"

namespace {

// A 60 m square of 4 m meshes at 0.5 m with 7.5 m rods every 12 m on the
// perimeter: about 2,100 segments over a small surface.
std::vector<GroundConductor> LargerGrid() {
  std::vector<GroundConductor> conductors;
  for (int i = 0; i <= 15; ++i) {
    conductors.push_back({{4.0 * i, 0, 0.5}, {4.0 * i, 60, 0.5}, 0.0105});
    conductors.push_back({{0, 4.0 * i, 0.5}, {60, 4.0 * i, 0.5}, 0.0105});
  }
  for (int i = 0; i < 5; ++i)
    for (const auto& [x, y] :
         {std::pair{12.0 * i, 0.0}, {60.0, 12.0 * i}, {60 - 12.0 * i, 60.0}, {0.0, 60 - 12.0 * i}})
      conductors.push_back({{x, y, 0.5}, {x, y, 8}, 0.0159});
  return conductors;
}

GroundingAnalysis Analysed(const std::vector<GroundConductor>& conductors, const LayeredEarth& soil,
                           SolverChoice solver) {
  AnalysisRequest request{};
  request.solver = solver;
  return AnalyseGrounding(conductors, soil, kAnnexHCurrent, request);
}

TEST(SolverAgreement, CompressedAgreesWithDense) {
  struct Case {
    const char* name;
    std::vector<GroundConductor> conductors;
    LayeredEarth soil;
    int leastSegments;
  };
  const Case cases[] = {{"Annex H, uniform", AnnexHGrid(false), kAnnexHUniform, 0},
                        {"Annex H with rods, uniform", AnnexHGrid(true), kAnnexHUniform, 0},
                        {"Annex H with rods, two layers", AnnexHGrid(true), kAnnexHTwoLayers, 0},
                        {"60 m grid, two layers", LargerGrid(), kAnnexHTwoLayers, 2000}};
  for (const Case& c : cases) {
    const GroundingAnalysis dense = Analysed(c.conductors, c.soil, SolverChoice::kDense);
    const GroundingAnalysis compressed = Analysed(c.conductors, c.soil, SolverChoice::kCompressed);
    ASSERT_TRUE(dense.converged && compressed.converged) << c.name;
    EXPECT_GE(dense.segments, c.leastSegments) << c.name;
    EXPECT_NEAR(compressed.resistance, dense.resistance, 0.002 * dense.resistance) << c.name;
    EXPECT_NEAR(compressed.maxTouch, dense.maxTouch, 0.005 * dense.maxTouch) << c.name;
    EXPECT_NEAR(compressed.maxStep, dense.maxStep, 0.01 * dense.maxStep) << c.name;
  }
}

// By size, the dense matrix below kCompressedFromSegments: the same analysis
// to the last bit.
TEST(SolverAgreement, SmallDesignsKeepTheDenseMatrix) {
  ASSERT_LT(CutIntoSegments(AnnexHGrid(true), kAnnexHTwoLayers).size(),
            static_cast<size_t>(kCompressedFromSegments));
  const GroundingAnalysis bySize =
      Analysed(AnnexHGrid(true), kAnnexHTwoLayers, SolverChoice::kBySize);
  const GroundingAnalysis dense =
      Analysed(AnnexHGrid(true), kAnnexHTwoLayers, SolverChoice::kDense);
  EXPECT_EQ(bySize.resistance, dense.resistance);
  EXPECT_EQ(bySize.maxTouch, dense.maxTouch);
  EXPECT_EQ(bySize.maxStep, dense.maxStep);
  EXPECT_EQ(bySize.surface.potential, dense.surface.potential);
}

}  // namespace
