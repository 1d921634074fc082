#include "LeakageCurrents.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>

#include "ForEachInParallel.h"

namespace {

constexpr double kResidual = 1e-12;  // of the right-hand side
constexpr int kRowsPerTask = 64;
constexpr int kSmallSystem = 2048;  // segments

// Sums in order, the same on every platform.
double Dot(const Eigen::VectorXd& a, const Eigen::VectorXd& b) {
  double sum = 0;
  for (Eigen::Index i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

// matrix x, the matrix symmetric: row i is column i, contiguous. Small
// systems on this thread alone: starting threads would cost more.
void Multiply(const Eigen::MatrixXd& matrix, const Eigen::VectorXd& x, Eigen::VectorXd& product) {
  const int n = static_cast<int>(matrix.rows());
  auto rows = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const double* column = matrix.data() + static_cast<Eigen::Index>(i) * n;
      double sum = 0;
      for (int j = 0; j < n; ++j) sum += column[j] * x[j];
      product[i] = sum;
    }
  };
  if (n < kSmallSystem) return rows(0, n);
  ForEachInParallel((n + kRowsPerTask - 1) / kRowsPerTask, [&](int task) {
    rows(task * kRowsPerTask, std::min(n, (task + 1) * kRowsPerTask));
  });
}

struct Solution {
  Eigen::VectorXd x;
  int iterations;
  bool converged;
};

// The solution of matrix x = b by conjugate gradients, preconditioned by the
// diagonal (Saad, Iterative Methods for Sparse Linear Systems, alg. 9.1).
Solution Solve(const CouplingProduct& matrix, const Eigen::VectorXd& b, int mostIterations) {
  const Eigen::Index n = matrix.diagonal.size();
  Eigen::VectorXd x = Eigen::VectorXd::Zero(n), r = b, z(n), p(n), q(n);
  for (Eigen::Index i = 0; i < n; ++i) z[i] = r[i] / matrix.diagonal[i];
  p = z;
  double rz = Dot(r, z);
  const double enough = kResidual * kResidual * Dot(b, b);
  int iteration = 0;
  for (; iteration < mostIterations && Dot(r, r) > enough; ++iteration) {
    matrix.multiply(p, q);
    const double alpha = rz / Dot(p, q);
    for (Eigen::Index i = 0; i < n; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
      z[i] = r[i] / matrix.diagonal[i];
    }
    const double next = Dot(r, z);
    for (Eigen::Index i = 0; i < n; ++i) p[i] = z[i] + next / rz * p[i];
    rz = next;
  }
  return {x, iteration, Dot(r, r) <= enough};
}

// 1 on the segments of the group, 0 on the others.
Eigen::VectorXd OnesOn(const std::vector<int>& groupOf, int group) {
  Eigen::VectorXd ones(static_cast<Eigen::Index>(groupOf.size()));
  for (size_t i = 0; i < groupOf.size(); ++i) ones[i] = groupOf[i] == group ? 1 : 0;
  return ones;
}

}  // namespace

Eigen::MatrixXd CouplingMatrix(const SegmentCoupling& coupling) {
  const int n = coupling.SegmentCount();
  Eigen::MatrixXd matrix(n, n);
  // Each entry once, a column of the lower triangle at a time, then mirrored.
  ForEachInParallel(n, [&](int column) {
    for (int row = column; row < n; ++row) matrix(row, column) = coupling.Between(row, column);
  });
  ForEachInParallel(n, [&](int column) {
    for (int row = 0; row < column; ++row) matrix(row, column) = matrix(column, row);
  });
  return matrix;
}

LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix, Amperes total,
                                     int mostIterations) {
  return SolveLeakageCurrents(matrix, total, std::vector<int>(matrix.rows(), 0), mostIterations);
}

LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix, Amperes total,
                                     const std::vector<int>& groupOf, int mostIterations) {
  return SolveLeakageCurrents(
      matrix, [total](Ohms) { return total; }, groupOf, mostIterations);
}

// By superposition: the currents for 1 V on each group and 0 V on the others
// (perVolt), the net current each group then carries (conductance), and the
// potentials for which the bonded group carries 1 A and every floating one
// none, a system as small as the groups; then all scaled by the total that
// goes with the resistance so found.
LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix,
                                     const CurrentForResistance& totalFor,
                                     const std::vector<int>& groupOf, int mostIterations) {
  const CouplingProduct product{
      [&matrix](const Eigen::VectorXd& x, Eigen::VectorXd& q) { Multiply(matrix, x, q); },
      matrix.diagonal()};
  return SolveLeakageCurrents(product, totalFor, groupOf, mostIterations);
}

LeakageCurrents SolveLeakageCurrents(const CouplingProduct& matrix,
                                     const CurrentForResistance& totalFor,
                                     const std::vector<int>& groupOf, int mostIterations) {
  const int groups = 1 + *std::max_element(groupOf.begin(), groupOf.end());
  std::vector<Eigen::VectorXd> perVolt;
  LeakageCurrents result;
  result.iterations = 0;
  result.converged = true;
  for (int group = 0; group < groups; ++group) {
    const Solution solution = Solve(matrix, OnesOn(groupOf, group), mostIterations);
    perVolt.push_back(solution.x);
    result.iterations = std::max(result.iterations, solution.iterations);
    result.converged = result.converged && solution.converged;
  }
  Eigen::MatrixXd conductance = Eigen::MatrixXd::Zero(groups, groups);
  for (int k = 0; k < groups; ++k)
    for (size_t i = 0; i < groupOf.size(); ++i) conductance(groupOf[i], k) += perVolt[k][i];
  const Eigen::VectorXd perAmpere =
      conductance.partialPivLu().solve(Eigen::VectorXd::Unit(groups, 0));
  result.resistance = perAmpere[0];
  const Amperes total = totalFor(result.resistance);
  result.gpr = total * result.resistance;
  std::vector<Volts> potentials = {result.gpr};
  for (int k = 1; k < groups; ++k) potentials.push_back(total * perAmpere[k]);
  result.floatingPotentials.assign(potentials.begin() + 1, potentials.end());
  for (size_t i = 0; i < groupOf.size(); ++i) {
    Amperes current = perVolt[0][i] * potentials[0];
    for (int k = 1; k < groups; ++k) current += perVolt[k][i] * potentials[k];
    result.currents.push_back(current);
  }
  return result;
}

LeakageCurrents SolveLeakageCurrents(const SegmentCoupling& coupling, Amperes total,
                                     int mostIterations) {
  return SolveLeakageCurrents(CouplingMatrix(coupling), total, mostIterations);
}

LeakageCurrents SolveLeakageCurrents(const SegmentCoupling& coupling, Amperes total,
                                     const std::vector<int>& groupOf, int mostIterations) {
  return SolveLeakageCurrents(CouplingMatrix(coupling), total, groupOf, mostIterations);
}
