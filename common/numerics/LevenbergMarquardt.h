// Damped least squares: the parameters, within bounds, that minimise the sum
// of squared residuals of a problem that knows its own residuals and Jacobian.
#pragma once
#include <Eigen/Core>

// A least-squares problem: residuals r(p) and their Jacobian dr/dp, each a
// function of p alone, asked for in any order.
class LeastSquaresProblem {
 public:
  virtual ~LeastSquaresProblem() = default;
  // Fills residuals with r(p); false where p has no finite residuals, which
  // the solver treats as a step too far.
  virtual bool Residuals(const Eigen::VectorXd& p, Eigen::VectorXd& residuals) const = 0;
  // Fills jacobian (rows = residuals, columns = parameters) at p.
  virtual void Jacobian(const Eigen::VectorXd& p, Eigen::MatrixXd& jacobian) const = 0;
  // The sum of squares the residuals stand for, and over how many the RMS
  // is taken: a problem that folds repeated observations into one residual
  // adds what no parameter can change, and counts every observation.
  virtual double SumOfSquares(const Eigen::VectorXd& residuals) const {
    return residuals.squaredNorm();
  }
  virtual double Count(const Eigen::VectorXd& residuals) const {
    return static_cast<double>(residuals.size());
  }
};

struct LevenbergMarquardtOptions {
  Eigen::VectorXd lower, upper;  // bounds on each parameter, lower <= upper
  int maxIterations = 50;        // accepted steps
  // Stop once an accepted step lowers the RMS of the residuals by less than
  // this fraction of it...
  double rmsRelativeChange = 1e-6;
  // ...or the RMS falls below this (the fit is exact to rounding)...
  double rmsFloor = 1e-12;
  // A step that would move no parameter by more than this is no step.
  double smallestStep = 1e-10;
};

enum class LevenbergMarquardtStop {
  RmsSettled,    // the RMS changed by less than the relative tolerance
  ExactFit,      // the RMS fell below the floor
  Stalled,       // the next step is too small to count, or none lowers the RMS
  IterationCap,  // maxIterations accepted steps
  NoResiduals,   // the start itself has no finite residuals
};

struct LevenbergMarquardtResult {
  Eigen::VectorXd parameters;
  double rms;      // sqrt(mean(r^2)) at parameters; +infinity for NoResiduals
  int iterations;  // accepted steps
  LevenbergMarquardtStop stop;
};

// Levenberg-Marquardt from start (clamped into the bounds) with Marquardt's
// scaling of the damping by the diagonal of J^T J and the damping updates of
// H. B. Nielsen, "Damping parameter in Marquardt's method", IMM-REP-1999-05,
// DTU. Parameters held at a bound by the gradient are frozen for the step;
// the others are clamped after it. The damped normal equations are solved by
// LDL^T, in + - * / only, so results are the same bits on every platform.
//   Fitting y = 2 e^(-0.3 t) at t = 0..9 from (1, 0.5): (2, -0.3) within
//   1e-9 after 12 steps.
//   Fitting y = p to {1, 3} with p in [3, 9]: p -> 3, rms 1.4142135623730951.
LevenbergMarquardtResult MinimiseSumOfSquares(const LeastSquaresProblem& problem,
                                              const Eigen::VectorXd& start,
                                              const LevenbergMarquardtOptions& options);
