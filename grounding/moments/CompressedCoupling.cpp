#include "CompressedCoupling.h"

#include <algorithm>

#include "CrossApproximation.h"
#include "ForEachInParallel.h"

namespace {

int Size(const SegmentCluster& c) { return c.end - c.begin; }

// sum += matrix x, each row summed by columns in order.
void AddMatrixTimes(const Eigen::MatrixXd& matrix, const double* x, double* sum) {
  for (Eigen::Index j = 0; j < matrix.cols(); ++j) {
    const double* column = matrix.data() + j * matrix.rows();
    for (Eigen::Index i = 0; i < matrix.rows(); ++i) sum[i] += column[i] * x[j];
  }
}

// sum += matrix^T x, each column's sum in order.
void AddTransposeTimes(const Eigen::MatrixXd& matrix, const double* x, double* sum) {
  for (Eigen::Index j = 0; j < matrix.cols(); ++j) {
    const double* column = matrix.data() + j * matrix.rows();
    double s = 0;
    for (Eigen::Index i = 0; i < matrix.rows(); ++i) s += column[i] * x[i];
    sum[j] += s;
  }
}

}  // namespace

CompressedCoupling::CompressedCoupling(const SegmentCoupling& coupling,
                                       const std::vector<Segment>& segments)
    : tree_(ClusterSegments(segments)),
      parent_(tree_.clusters.size(), -1),
      contributions_(tree_.clusters.size()),
      diagonal_(segments.size()) {
  for (size_t c = 0; c < tree_.clusters.size(); ++c)
    for (int half : tree_.clusters[c].halves)
      if (half >= 0) parent_[half] = static_cast<int>(c);
  const std::vector<CouplingBlock> partition = PartitionCoupling(tree_);
  blocks_.resize(partition.size());
  ForEachInParallel(static_cast<int>(partition.size()), [&](int b) {
    const SegmentCluster& t = tree_.clusters[partition[b].rows];
    const SegmentCluster& s = tree_.clusters[partition[b].columns];
    // The lower triangle's entry, as the dense matrix takes it.
    auto entry = [&](int i, int j) {
      const int a = tree_.segmentAt[t.begin + i], c = tree_.segmentAt[s.begin + j];
      return coupling.Between(std::max(a, c), std::min(a, c));
    };
    Block& block = blocks_[b];
    block.rows = partition[b].rows;
    block.columns = partition[b].columns;
    const int m = Size(t), n = Size(s);
    LowRankBlock lowRank;
    if (partition[b].far &&
        CrossApproximation(m, n, entry, kCrossTolerance, std::max(1, m * n / (m + n)), lowRank)) {
      block.u = std::move(lowRank.u);
      block.v = std::move(lowRank.v);
      return;
    }
    block.whole.resize(m, n);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < m; ++i) block.whole(i, j) = entry(i, j);
  });
  for (size_t b = 0; b < blocks_.size(); ++b) {
    contributions_[blocks_[b].rows].push_back({static_cast<int>(b), false});
    if (blocks_[b].rows != blocks_[b].columns)
      contributions_[blocks_[b].columns].push_back({static_cast<int>(b), true});
  }
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) diagonal_[i] = coupling.Between(i, i);
}

void CompressedCoupling::AddProduct(const Contribution& c, const Eigen::VectorXd& x,
                                    Eigen::VectorXd& sum) const {
  const Block& block = blocks_[c.block];
  const SegmentCluster& from = tree_.clusters[c.transposed ? block.rows : block.columns];
  const double* part = x.data() + from.begin;
  if (block.whole.size() > 0) {
    if (c.transposed)
      AddTransposeTimes(block.whole, part, sum.data());
    else
      AddMatrixTimes(block.whole, part, sum.data());
    return;
  }
  // u v^T x, or v u^T x for the mirror: through the rank's few numbers.
  const Eigen::MatrixXd& in = c.transposed ? block.u : block.v;
  const Eigen::MatrixXd& out = c.transposed ? block.v : block.u;
  Eigen::VectorXd through = Eigen::VectorXd::Zero(in.cols());
  AddTransposeTimes(in, part, through.data());
  AddMatrixTimes(out, through.data(), sum.data());
}

void CompressedCoupling::Multiply(const Eigen::VectorXd& x, Eigen::VectorXd& product) const {
  const int n = static_cast<int>(tree_.segmentAt.size());
  Eigen::VectorXd ordered(n);
  for (int p = 0; p < n; ++p) ordered[p] = x[tree_.segmentAt[p]];
  const int clusters = static_cast<int>(tree_.clusters.size());
  std::vector<Eigen::VectorXd> sums(clusters);
  ForEachInParallel(clusters, [&](int c) {
    if (contributions_[c].empty()) return;
    sums[c] = Eigen::VectorXd::Zero(Size(tree_.clusters[c]));
    for (const Contribution& contribution : contributions_[c])
      AddProduct(contribution, ordered, sums[c]);
  });
  ForEachInParallel(clusters, [&](int leaf) {
    const SegmentCluster& cluster = tree_.clusters[leaf];
    if (cluster.halves[0] >= 0) return;
    std::vector<int> line;  // the whole down to the leaf
    for (int c = leaf; c >= 0; c = parent_[c]) line.insert(line.begin(), c);
    for (int p = cluster.begin; p < cluster.end; ++p) {
      double sum = 0;
      for (int c : line)
        if (sums[c].size() > 0) sum += sums[c][p - tree_.clusters[c].begin];
      product[tree_.segmentAt[p]] = sum;
    }
  });
}

double CompressedCoupling::Bytes() const {
  double numbers = 0;
  for (const Block& b : blocks_) numbers += b.whole.size() + b.u.size() + b.v.size();
  return numbers * sizeof(double);
}

double CompressedCoupling::ShareOfDense() const {
  const double n = static_cast<double>(diagonal_.size());
  return Bytes() / (n * n * sizeof(double));
}
