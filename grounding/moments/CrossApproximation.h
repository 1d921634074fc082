// A block of a matrix as a product of low rank, U V^T, from some of its rows
// and columns: adaptive cross approximation with partial pivoting (Bebendorf,
// Approximation of boundary element matrices, Numer. Math. 86, 2000;
// Bebendorf, Hierarchical Matrices, 2008, sec. 3.4). Each step takes the
// residual's row at the pivot row, its largest entry as the pivot column,
// that column's residual, and the column's largest entry among the rows not
// yet taken as the next pivot row. It stops when the step's term is at most
// `tolerance` of the approximation in the Frobenius norm, both estimated
// from the terms alone (the error itself would take every entry).
#pragma once
#include <Eigen/Core>
#include <functional>

struct LowRankBlock {
  Eigen::MatrixXd u;  // rows x rank
  Eigen::MatrixXd v;  // columns x rank
};

using BlockEntry = std::function<double(int row, int column)>;

// The block's rows x columns entries as U V^T; false when the rank would
// reach mostRank before the tolerance (the block is then better kept whole).
bool CrossApproximation(int rows, int columns, const BlockEntry& entry, double tolerance,
                        int mostRank, LowRankBlock& block);
