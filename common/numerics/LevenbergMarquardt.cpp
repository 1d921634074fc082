// Levenberg-Marquardt with Marquardt's scaling, Nielsen's damping updates and
// bounds by freezing and clamping.
#include "LevenbergMarquardt.h"

#include <Eigen/Cholesky>
#include <cmath>
#include <limits>

namespace {

constexpr double kInitialDamping = 1e-3;  // relative to the diagonal of J^T J
constexpr double kLargestDamping = 1e30;  // beyond it every step is a rounding error
// Scales below this fraction of the largest are raised to it, so that a
// parameter with no influence still gets a damped, finite step.
constexpr double kSmallestRelativeScale = 1e-12;

// Everything the solver knows at the current point.
struct Linearisation {
  Eigen::VectorXd residuals;
  Eigen::MatrixXd jacobian;
  Eigen::MatrixXd normal;    // J^T J
  Eigen::VectorXd gradient;  // J^T r, half the gradient of the sum of squares
  double sumOfSquares;
};

bool Linearise(const LeastSquaresProblem& problem, const Eigen::VectorXd& p, Linearisation& at) {
  problem.Jacobian(p, at.jacobian);
  if (!at.jacobian.allFinite()) return false;
  at.normal = at.jacobian.transpose() * at.jacobian;
  at.gradient = at.jacobian.transpose() * at.residuals;
  return true;
}

double RmsOf(double sumOfSquares, double count) { return std::sqrt(sumOfSquares / count); }

// A parameter on a bound whose descent direction points out of the box
// cannot move this step.
bool HeldAtBound(double p, double lower, double upper, double gradient) {
  return (p <= lower && gradient > 0) || (p >= upper && gradient < 0);
}

// The damped step: solves (J^T J + mu D) step = -J^T r over the parameters
// free to move, the frozen ones staying put.
Eigen::VectorXd DampedStep(const Linearisation& at, const Eigen::VectorXd& scale, double damping,
                           const Eigen::VectorXd& p, const LevenbergMarquardtOptions& options) {
  const Eigen::Index n = p.size();
  Eigen::MatrixXd system = at.normal;
  Eigen::VectorXd rightSide = -at.gradient;
  for (Eigen::Index j = 0; j < n; ++j) {
    if (HeldAtBound(p[j], options.lower[j], options.upper[j], at.gradient[j])) {
      system.row(j).setZero();
      system.col(j).setZero();
      system(j, j) = 1;
      rightSide[j] = 0;
    } else {
      system(j, j) += damping * scale[j];
    }
  }
  return system.ldlt().solve(rightSide);
}

// The running maximum of the diagonal of J^T J, as Moré does, kept away from 0.
void UpdateScale(const Eigen::MatrixXd& normal, Eigen::VectorXd& scale) {
  scale = scale.cwiseMax(normal.diagonal());
  const double floor =
      std::max(scale.maxCoeff() * kSmallestRelativeScale, std::numeric_limits<double>::min());
  scale = scale.cwiseMax(floor);
}

}  // namespace

LevenbergMarquardtResult MinimiseSumOfSquares(const LeastSquaresProblem& problem,
                                              const Eigen::VectorXd& start,
                                              const LevenbergMarquardtOptions& options) {
  LevenbergMarquardtResult result{start.cwiseMax(options.lower).cwiseMin(options.upper),
                                  std::numeric_limits<double>::infinity(), 0,
                                  LevenbergMarquardtStop::NoResiduals};
  Eigen::VectorXd& p = result.parameters;
  Linearisation at;
  if (!problem.Residuals(p, at.residuals) || !at.residuals.allFinite()) return result;
  const double count = problem.Count(at.residuals);
  at.sumOfSquares = problem.SumOfSquares(at.residuals);
  result.rms = RmsOf(at.sumOfSquares, count);
  result.stop = LevenbergMarquardtStop::Stalled;
  if (result.rms < options.rmsFloor) {
    result.stop = LevenbergMarquardtStop::ExactFit;
    return result;
  }
  if (!Linearise(problem, p, at)) return result;

  Eigen::VectorXd scale = Eigen::VectorXd::Zero(p.size());
  UpdateScale(at.normal, scale);
  double damping = kInitialDamping;
  double dampingGrowth = 2;
  Eigen::VectorXd trialResiduals;
  while (result.iterations < options.maxIterations) {
    const Eigen::VectorXd trial = (p + DampedStep(at, scale, damping, p, options))
                                      .cwiseMax(options.lower)
                                      .cwiseMin(options.upper);
    const Eigen::VectorXd step = trial - p;
    if (!step.allFinite() || step.lpNorm<Eigen::Infinity>() <= options.smallestStep) return result;

    const bool finite = problem.Residuals(trial, trialResiduals) && trialResiduals.allFinite();
    const double trialSumOfSquares =
        finite ? problem.SumOfSquares(trialResiduals) : std::numeric_limits<double>::infinity();
    if (!(trialSumOfSquares < at.sumOfSquares)) {
      damping *= dampingGrowth;
      dampingGrowth *= 2;
      if (damping > kLargestDamping) return result;
      continue;
    }

    // Compare the decrease with the one the linear model promised.
    const double promised = -(2 * step.dot(at.gradient) + step.dot(at.normal * step));
    const double gain = promised > 0 ? (at.sumOfSquares - trialSumOfSquares) / promised : 0;
    const double cubed = (2 * gain - 1) * (2 * gain - 1) * (2 * gain - 1);
    damping *= std::max(1.0 / 3, 1 - cubed);
    dampingGrowth = 2;

    const double previousRms = result.rms;
    p = trial;
    at.residuals.swap(trialResiduals);
    at.sumOfSquares = trialSumOfSquares;
    result.rms = RmsOf(trialSumOfSquares, count);
    ++result.iterations;
    if (result.rms < options.rmsFloor) {
      result.stop = LevenbergMarquardtStop::ExactFit;
      return result;
    }
    if (previousRms - result.rms < options.rmsRelativeChange * previousRms) {
      result.stop = LevenbergMarquardtStop::RmsSettled;
      return result;
    }
    // No Jacobian for a step that will not be taken.
    if (result.iterations == options.maxIterations) break;
    if (!Linearise(problem, p, at)) return result;
    UpdateScale(at.normal, scale);
  }
  result.stop = LevenbergMarquardtStop::IterationCap;
  return result;
}
