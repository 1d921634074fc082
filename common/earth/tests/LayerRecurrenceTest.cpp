// One step of the recurrence against Koefoed's tanh form, at its limits and
// for the admittance, and the surface transform's worked example.
#include <gtest/gtest.h>

#include <cmath>

#include "LayerRecurrence.h"

namespace {

struct Step {
  double beyond, rho, lambdaH;
};

const Step kSteps[] = {{10, 100, 0.5},   {100, 10, 0.5},    {1e-3, 1e5, 1e-4},
                       {1e5, 1e-3, 3.0}, {50, 50, 0.02},    {2000, 5, 1e-9},
                       {5, 2000, 20.0},  {0.01, 100, 1e-6}, {300, 100, 1.0}};

TEST(LayerRecurrence, StepIsKoefoedsTanhForm) {
  for (const Step& step : kSteps) {
    const double m = std::expm1(-2 * step.lambdaH);
    const double t = std::tanh(step.lambdaH);
    const double koefoed = (step.beyond + step.rho * t) / (1 + step.beyond * t / step.rho);
    EXPECT_NEAR(TransformThroughLayer(step.beyond, step.rho, m) / koefoed, 1, 1e-14)
        << step.beyond << " " << step.rho << " " << step.lambdaH;
  }
}

TEST(LayerRecurrence, AdmittanceTakesTheStepWithTheConductivity) {
  for (const Step& step : kSteps) {
    const double m = std::expm1(-2 * step.lambdaH);
    const double admittance = TransformThroughLayer(1 / step.beyond, 1 / step.rho, m);
    EXPECT_NEAR(admittance * TransformThroughLayer(step.beyond, step.rho, m), 1, 1e-15)
        << step.beyond << " " << step.rho << " " << step.lambdaH;
  }
}

TEST(LayerRecurrence, WorkedExamplesAndLimits) {
  const double m = std::expm1(-1.0);
  EXPECT_EQ(TransformThroughLayer(10, 100, m), 53.72881500088516);
  const double resistivity[] = {100, 10};
  EXPECT_EQ(SurfaceTransform(resistivity, 2, &m), 53.72881500088516);
  EXPECT_EQ(SurfaceTransform(resistivity + 1, 1, nullptr), 10);
  for (const Step& step : kSteps) {
    EXPECT_DOUBLE_EQ(TransformThroughLayer(step.beyond, step.rho, 0), step.beyond);
    EXPECT_DOUBLE_EQ(TransformThroughLayer(step.beyond, step.rho, -1), step.rho);
  }
}

}  // namespace
