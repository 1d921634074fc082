// The damped least-squares solver on small problems with known minima.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "LevenbergMarquardt.h"

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// A problem from two lambdas; counts the residual evaluations.
class LambdaProblem : public LeastSquaresProblem {
 public:
  using ResidualsFunction = std::function<bool(const VectorXd&, VectorXd&)>;
  using JacobianFunction = std::function<void(const VectorXd&, MatrixXd&)>;
  LambdaProblem(ResidualsFunction residuals, JacobianFunction jacobian)
      : residuals_(std::move(residuals)), jacobian_(std::move(jacobian)) {}
  bool Residuals(const VectorXd& p, VectorXd& r) const override {
    ++evaluations;
    return residuals_(p, r);
  }
  void Jacobian(const VectorXd& p, MatrixXd& j) const override { jacobian_(p, j); }
  mutable int evaluations = 0;

 private:
  ResidualsFunction residuals_;
  JacobianFunction jacobian_;
};

LevenbergMarquardtOptions Unbounded(int parameters) {
  LevenbergMarquardtOptions options;
  options.lower = VectorXd::Constant(parameters, -1e300);
  options.upper = VectorXd::Constant(parameters, 1e300);
  return options;
}

// y = a e^(b t) sampled at t = 0..9.
LambdaProblem ExponentialFit(const VectorXd& samples) {
  return LambdaProblem(
      [samples](const VectorXd& p, VectorXd& r) {
        r.resize(samples.size());
        for (int t = 0; t < samples.size(); ++t) r[t] = p[0] * std::exp(p[1] * t) - samples[t];
        return true;
      },
      [samples](const VectorXd& p, MatrixXd& j) {
        j.resize(samples.size(), 2);
        for (int t = 0; t < samples.size(); ++t) {
          j(t, 0) = std::exp(p[1] * t);
          j(t, 1) = p[0] * t * std::exp(p[1] * t);
        }
      });
}

VectorXd ExponentialSamples(double a, double b, double wobble) {
  VectorXd samples(10);
  for (int t = 0; t < 10; ++t) samples[t] = a * std::exp(b * t) + (t % 2 ? wobble : -wobble);
  return samples;
}

TEST(LevenbergMarquardt, FindsExactMinimaFromFarAway) {
  // Rosenbrock's valley as residuals 10 (y - x^2) and 1 - x.
  LambdaProblem rosenbrock(
      [](const VectorXd& p, VectorXd& r) {
        r = VectorXd{{10 * (p[1] - p[0] * p[0]), 1 - p[0]}};
        return true;
      },
      [](const VectorXd& p, MatrixXd& j) {
        j = MatrixXd{{-20 * p[0], 10}, {-1, 0}};
      });
  LambdaProblem exponential = ExponentialFit(ExponentialSamples(2, -0.3, 0));

  const LevenbergMarquardtResult valley =
      MinimiseSumOfSquares(rosenbrock, VectorXd{{-1.2, 1}}, Unbounded(2));
  EXPECT_LT(valley.rms, 1e-10);
  EXPECT_NEAR(valley.parameters[0], 1, 1e-9);
  EXPECT_NEAR(valley.parameters[1], 1, 1e-9);
  EXPECT_GT(valley.iterations, 5);
  EXPECT_LT(valley.iterations, 50);

  const LevenbergMarquardtResult decay =
      MinimiseSumOfSquares(exponential, VectorXd{{1, 0.5}}, Unbounded(2));
  EXPECT_LT(decay.rms, 1e-9);
  EXPECT_NEAR(decay.parameters[0], 2, 1e-9);
  EXPECT_NEAR(decay.parameters[1], -0.3, 1e-9);
  EXPECT_EQ(decay.iterations, 12);
}

TEST(LevenbergMarquardt, SettlesAtTheLeastSquaresFitOfInexactData) {
  LambdaProblem problem = ExponentialFit(ExponentialSamples(2, -0.3, 0.01));
  const LevenbergMarquardtResult result =
      MinimiseSumOfSquares(problem, VectorXd{{1, 0.5}}, Unbounded(2));
  EXPECT_EQ(result.stop, LevenbergMarquardtStop::RmsSettled);
  // At a least-squares minimum the residuals are orthogonal to the Jacobian.
  VectorXd r;
  MatrixXd j;
  problem.Residuals(result.parameters, r);
  problem.Jacobian(result.parameters, j);
  EXPECT_LT((j.transpose() * r).norm(), 1e-5);
  EXPECT_NEAR(result.rms, 0.01, 0.002);
}

TEST(LevenbergMarquardt, KeepsWithinBounds) {
  // y = p fitted to {1, 3}: the free minimum 2 lies below the bound 3.
  LambdaProblem constant(
      [](const VectorXd& p, VectorXd& r) {
        r = VectorXd{{p[0] - 1, p[0] - 3}};
        return true;
      },
      [](const VectorXd&, MatrixXd& j) { j = MatrixXd::Ones(2, 1); });
  LevenbergMarquardtOptions options;
  options.lower = VectorXd{{3}};
  options.upper = VectorXd{{9}};
  for (double start : {7.0, 3.0, 50.0}) {
    const LevenbergMarquardtResult result =
        MinimiseSumOfSquares(constant, VectorXd{{start}}, options);
    EXPECT_EQ(result.parameters[0], 3) << start;
    EXPECT_EQ(result.rms, std::sqrt(2.0)) << start;
  }

  // The exponential's amplitude capped below its free value; the rate is
  // still fitted as well as the cap allows.
  LambdaProblem exponential = ExponentialFit(ExponentialSamples(2, -0.3, 0));
  options.lower = VectorXd{{0, -5}};
  options.upper = VectorXd{{1.5, 5}};
  const LevenbergMarquardtResult capped =
      MinimiseSumOfSquares(exponential, VectorXd{{1, 0.5}}, options);
  EXPECT_EQ(capped.parameters[0], 1.5);
  EXPECT_GT(capped.parameters[1], -0.3);
  EXPECT_LT(capped.parameters[1], 0);
}

TEST(LevenbergMarquardt, StepsBackFromPointsWithoutResiduals) {
  // sqrt(p) fitted to 0.1, 0.1: the undamped first step from 4 lands below 0.
  LambdaProblem root(
      [](const VectorXd& p, VectorXd& r) {
        if (p[0] < 0) return false;
        r = VectorXd::Constant(2, std::sqrt(p[0]) - 0.1);
        return true;
      },
      [](const VectorXd& p, MatrixXd& j) { j = MatrixXd::Constant(2, 1, 0.5 / std::sqrt(p[0])); });
  const LevenbergMarquardtResult result = MinimiseSumOfSquares(root, VectorXd{{4}}, Unbounded(1));
  EXPECT_NEAR(result.parameters[0], 0.01, 1e-9);

  LambdaProblem nowhere([](const VectorXd&, VectorXd&) { return false; },
                        [](const VectorXd&, MatrixXd&) {});
  const LevenbergMarquardtResult none = MinimiseSumOfSquares(nowhere, VectorXd{{4}}, Unbounded(1));
  EXPECT_EQ(none.stop, LevenbergMarquardtStop::NoResiduals);
  EXPECT_EQ(none.iterations, 0);
  EXPECT_TRUE(std::isinf(none.rms));
}

TEST(LevenbergMarquardt, EndsWhereNothingMoves) {
  // The second parameter has no influence, and nothing fits better than 1.
  LambdaProblem flat(
      [](const VectorXd& p, VectorXd& r) {
        r = VectorXd{{p[0] - 1, p[0] + 1}};
        return true;
      },
      [](const VectorXd&, MatrixXd& j) {
        j = MatrixXd{{1, 0}, {1, 0}};
      });
  const LevenbergMarquardtResult result =
      MinimiseSumOfSquares(flat, VectorXd{{0.5, 7}}, Unbounded(2));
  EXPECT_TRUE(result.parameters.allFinite());
  EXPECT_NEAR(result.parameters[0], 0, 1e-3);
  EXPECT_EQ(result.parameters[1], 7);
  EXPECT_NEAR(result.rms, 1, 1e-12);
  EXPECT_LT(flat.evaluations, 100);
}

// Each reason to stop, reached on a problem made for it.
TEST(LevenbergMarquardt, SaysWhyItStopped) {
  // y = p fitted to {1, 3}; the Jacobian's sign flipped makes every step
  // point uphill.
  auto constant = [](double sign) {
    return LambdaProblem(
        [](const VectorXd& p, VectorXd& r) {
          r = VectorXd{{p[0] - 1, p[0] - 3}};
          return true;
        },
        [sign](const VectorXd&, MatrixXd& j) { j = MatrixXd::Constant(2, 1, sign); });
  };
  const struct {
    const char* name;
    LambdaProblem problem;
    VectorXd start;
    int maxIterations;
    double rmsFloor;
    LevenbergMarquardtStop stop;
  } cases[] = {
      {"exact data", ExponentialFit(ExponentialSamples(2, -0.3, 0)), VectorXd{{1, 0.5}}, 50, 1e-8,
       LevenbergMarquardtStop::ExactFit},
      {"started on the exact fit", ExponentialFit(ExponentialSamples(2, -0.3, 0)),
       VectorXd{{2, -0.3}}, 50, 1e-12, LevenbergMarquardtStop::ExactFit},
      {"inexact data", ExponentialFit(ExponentialSamples(2, -0.3, 0.01)), VectorXd{{1, 0.5}}, 50,
       1e-12, LevenbergMarquardtStop::RmsSettled},
      {"started at the minimum", constant(1), VectorXd{{2}}, 50, 1e-12,
       LevenbergMarquardtStop::Stalled},
      {"no step lowers the RMS", constant(-1), VectorXd{{7}}, 50, 1e-12,
       LevenbergMarquardtStop::Stalled},
      {"two steps allowed", ExponentialFit(ExponentialSamples(2, -0.3, 0.01)), VectorXd{{1, 0.5}},
       2, 1e-12, LevenbergMarquardtStop::IterationCap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevenbergMarquardtOptions options = Unbounded(static_cast<int>(c.start.size()));
    options.maxIterations = c.maxIterations;
    options.rmsFloor = c.rmsFloor;
    const LevenbergMarquardtResult result = MinimiseSumOfSquares(c.problem, c.start, options);
    EXPECT_EQ(result.stop, c.stop);
    if (c.stop == LevenbergMarquardtStop::ExactFit) {
      EXPECT_LT(result.rms, c.rmsFloor);
    }
    if (c.stop == LevenbergMarquardtStop::Stalled) {
      EXPECT_EQ(result.iterations, 0);
      EXPECT_EQ(result.parameters, c.start);
    }
  }
}

TEST(LevenbergMarquardt, StopsAtTheIterationCap) {
  LambdaProblem problem = ExponentialFit(ExponentialSamples(2, -0.3, 0.01));
  LevenbergMarquardtOptions options = Unbounded(2);
  options.maxIterations = 2;
  const LevenbergMarquardtResult result =
      MinimiseSumOfSquares(problem, VectorXd{{1, 0.5}}, options);
  EXPECT_EQ(result.stop, LevenbergMarquardtStop::IterationCap);
  EXPECT_EQ(result.iterations, 2);
}

}  // namespace
