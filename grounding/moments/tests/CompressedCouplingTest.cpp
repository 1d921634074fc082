// The compressed coupling against the dense matrix: the blocks cover the
// matrix once, a far block's cross approximation is within its tolerance,
// and the product is the dense one's.
#include <gtest/gtest.h>

#include <vector>

#include "CompressedCoupling.h"
#include "CrossApproximation.h"
#include "LeakageCurrents.h"

namespace {

const LayeredEarth kTwoLayers{{300, 100}, {6.096}};

// A 60 m square of 5 m meshes at 0.5 m with four rods: about 1,100 segments,
// enough for far blocks at several levels.
std::vector<Segment> GridSegments() {
  std::vector<GroundConductor> conductors;
  for (int i = 0; i <= 12; ++i) {
    conductors.push_back({{5.0 * i, 0, 0.5}, {5.0 * i, 60, 0.5}, 0.0105});
    conductors.push_back({{0, 5.0 * i, 0.5}, {60, 5.0 * i, 0.5}, 0.0105});
  }
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {60.0, 0.0}, {60.0, 60.0}, {0.0, 60.0}})
    conductors.push_back({{x, y, 0.5}, {x, y, 8}, 0.0159});
  return CutIntoSegments(conductors, kTwoLayers);
}

// A block off the diagonal stands for its mirror too.
TEST(CompressedCoupling, TheBlocksAndTheirMirrorsCoverTheMatrixOnce) {
  const std::vector<Segment> segments = GridSegments();
  const ClusterTree tree = ClusterSegments(segments);
  const int n = static_cast<int>(segments.size());
  std::vector<int> covered(static_cast<size_t>(n) * n, 0);
  int far = 0;
  for (const CouplingBlock& b : PartitionCoupling(tree)) {
    const SegmentCluster& t = tree.clusters[b.rows];
    const SegmentCluster& s = tree.clusters[b.columns];
    far += b.far;
    for (int i = t.begin; i < t.end; ++i)
      for (int j = s.begin; j < s.end; ++j) {
        ++covered[static_cast<size_t>(i) * n + j];
        if (b.rows != b.columns) ++covered[static_cast<size_t>(j) * n + i];
      }
  }
  EXPECT_GT(far, 0);
  for (size_t k = 0; k < covered.size(); ++k) ASSERT_EQ(covered[k], 1) << k / n << " " << k % n;
}

TEST(CompressedCoupling, AFarBlockIsWithinTheTolerance) {
  const std::vector<Segment> segments = GridSegments();
  const SegmentCoupling coupling(kTwoLayers, segments, 100);
  const ClusterTree tree = ClusterSegments(segments);
  // The largest far block: the one most compressed.
  CouplingBlock largest{0, 0, false};  // no far block yet
  auto size = [&](const CouplingBlock& b) {
    return (tree.clusters[b.rows].end - tree.clusters[b.rows].begin) *
           (tree.clusters[b.columns].end - tree.clusters[b.columns].begin);
  };
  for (const CouplingBlock& b : PartitionCoupling(tree))
    if (b.far && (!largest.far || size(b) > size(largest))) largest = b;
  ASSERT_TRUE(largest.far);
  const SegmentCluster& t = tree.clusters[largest.rows];
  const SegmentCluster& s = tree.clusters[largest.columns];
  const int m = t.end - t.begin, n = s.end - s.begin;
  Eigen::MatrixXd dense(m, n);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j)
      dense(i, j) = coupling.Between(tree.segmentAt[t.begin + i], tree.segmentAt[s.begin + j]);
  LowRankBlock block;
  ASSERT_TRUE(CrossApproximation(
      m, n, [&](int i, int j) { return dense(i, j); }, kCrossTolerance, m * n / (m + n), block));
  EXPECT_LT(block.u.cols(), 20) << m << " x " << n;
  const double error = (dense - block.u * block.v.transpose()).norm() / dense.norm();
  EXPECT_LT(error, kCrossTolerance) << m << " x " << n << ", rank " << block.u.cols();
}

// Two terms reproduce a matrix of rank two; the third, of rounding alone,
// ends the approximation.
TEST(CompressedCoupling, CrossApproximationOfAMatrixOfRankTwoIsExact) {
  auto entry = [](int i, int j) { return (i + 1.0) * (j + 2.0) + (i % 3) * (j % 5 - 2.0); };
  LowRankBlock block;
  ASSERT_TRUE(CrossApproximation(30, 40, entry, 1e-12, 20, block));
  EXPECT_LE(block.u.cols(), 3);
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 40; ++j)
      EXPECT_NEAR(block.u.row(i).dot(block.v.row(j)), entry(i, j), 1e-12 * 1200);
  // A block of full rank is refused before the rank that would store more.
  EXPECT_FALSE(CrossApproximation(
      10, 10, [](int i, int j) { return i == j ? 1.0 : 0.0; }, 1e-6, 5, block));
}

TEST(CompressedCoupling, TheProductIsTheDenseOnes) {
  const std::vector<Segment> segments = GridSegments();
  const SegmentCoupling coupling(kTwoLayers, segments, 100);
  const Eigen::MatrixXd dense = CouplingMatrix(coupling);
  const CompressedCoupling compressed(coupling, segments);
  EXPECT_LT(compressed.ShareOfDense(), 0.6);
  EXPECT_EQ(compressed.Bytes(), compressed.ShareOfDense() * dense.size() * sizeof(double));
  const Eigen::VectorXd x = Eigen::VectorXd::LinSpaced(dense.rows(), 1, 2);
  Eigen::VectorXd product(dense.rows());
  compressed.Multiply(x, product);
  EXPECT_LT((product - dense * x).norm(), kCrossTolerance * (dense * x).norm());
  EXPECT_EQ(compressed.Diagonal(), dense.diagonal());
}

}  // namespace
