#include "CrossApproximation.h"

#include <cmath>
#include <vector>

namespace {

// The index of the entry largest in magnitude among those allowed; -1 when
// every allowed entry is zero.
template <typename Allowed>
int LargestAt(const Eigen::VectorXd& values, Allowed allowed) {
  int best = -1;
  for (int i = 0; i < values.size(); ++i)
    if (allowed(i) && values[i] != 0 && (best < 0 || std::abs(values[i]) > std::abs(values[best])))
      best = i;
  return best;
}

// -1 when every row is taken.
int FirstNotTaken(const std::vector<bool>& taken) {
  for (size_t i = 0; i < taken.size(); ++i)
    if (!taken[i]) return static_cast<int>(i);
  return -1;
}

// Summed in order, the same on every platform.
double Dot(const Eigen::VectorXd& a, const Eigen::VectorXd& b) {
  double sum = 0;
  for (Eigen::Index i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace

bool CrossApproximation(int rows, int columns, const BlockEntry& entry, double tolerance,
                        int mostRank, LowRankBlock& block) {
  std::vector<Eigen::VectorXd> us, vs;
  std::vector<bool> taken(rows, false);
  double squaredNorm = 0;  // of the approximation so far
  int pivotRow = 0;
  while (pivotRow >= 0) {
    if (static_cast<int>(us.size()) == mostRank) return false;
    taken[pivotRow] = true;
    Eigen::VectorXd row(columns);
    for (int j = 0; j < columns; ++j) row[j] = entry(pivotRow, j);
    for (size_t k = 0; k < us.size(); ++k) row -= us[k][pivotRow] * vs[k];
    const int pivotColumn = LargestAt(row, [](int) { return true; });
    if (pivotColumn < 0) {  // this row is reproduced already: the next not taken
      pivotRow = FirstNotTaken(taken);
      continue;
    }
    Eigen::VectorXd column(rows);
    for (int i = 0; i < rows; ++i) column[i] = entry(i, pivotColumn);
    for (size_t k = 0; k < us.size(); ++k) column -= vs[k][pivotColumn] * us[k];
    const Eigen::VectorXd v = row / row[pivotColumn];
    // |S_k|^2 = |S_k-1|^2 + 2 sum_l (u_k . u_l)(v_k . v_l) + |u_k|^2 |v_k|^2
    double cross = 0;
    for (size_t k = 0; k < us.size(); ++k) cross += Dot(column, us[k]) * Dot(v, vs[k]);
    const double term = Dot(column, column) * Dot(v, v);
    squaredNorm += 2 * cross + term;
    us.push_back(column);
    vs.push_back(v);
    if (term <= tolerance * tolerance * squaredNorm) break;
    pivotRow = LargestAt(column, [&](int i) { return !taken[i]; });
    if (pivotRow < 0) pivotRow = FirstNotTaken(taken);  // the column says nothing of them
  }
  const int rank = static_cast<int>(us.size());
  block.u.resize(rows, rank);
  block.v.resize(columns, rank);
  for (int k = 0; k < rank; ++k) {
    block.u.col(k) = us[k];
    block.v.col(k) = vs[k];
  }
  return true;
}
