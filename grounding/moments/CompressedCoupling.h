// The coupling matrix compressed for large designs: a hierarchical matrix
// (SegmentClusters.h) whose far blocks are kept as products of low rank by
// cross approximation (CrossApproximation.h) to kCrossTolerance, and whose
// near blocks are kept whole. Storage and the work of a product grow about
// as N log N in the segments instead of N^2. Every entry is the dense
// matrix's (SegmentCoupling::Between, the lower triangle's as there), so a
// near block is exact and a far one within the tolerance.
//
// The product runs on all cores, a cluster's blocks at a time, each into
// that cluster's own sums; a row's result then adds its clusters' sums from
// the whole down to its leaf. Every sum has one order, so the product does
// not depend on the number of threads.
#pragma once
#include <Eigen/Core>
#include <vector>

#include "SegmentClusters.h"
#include "SegmentCoupling.h"

constexpr double kCrossTolerance = 1e-6;

class CompressedCoupling {
 public:
  // Built on all cores, each block on its own.
  CompressedCoupling(const SegmentCoupling& coupling, const std::vector<Segment>& segments);

  // matrix x, in the segments' order.
  void Multiply(const Eigen::VectorXd& x, Eigen::VectorXd& product) const;

  const Eigen::VectorXd& Diagonal() const { return diagonal_; }

  // The numbers stored, as bytes, and as a share of the dense matrix's.
  double Bytes() const;
  double ShareOfDense() const;

 private:
  struct Block {
    int rows, columns;      // clusters
    Eigen::MatrixXd whole;  // rows x columns, or empty when of low rank
    Eigen::MatrixXd u, v;   // whole = u v^T
  };
  struct Contribution {
    int block;
    bool transposed;  // the block's mirror below the diagonal
  };

  // The block's (or its mirror's) product with x's part, added to sum.
  void AddProduct(const Contribution& c, const Eigen::VectorXd& x, Eigen::VectorXd& sum) const;

  ClusterTree tree_;
  std::vector<int> parent_;  // [cluster], -1 for the whole
  std::vector<Block> blocks_;
  std::vector<std::vector<Contribution>> contributions_;  // [cluster] to its rows, in order
  Eigen::VectorXd diagonal_;
};
