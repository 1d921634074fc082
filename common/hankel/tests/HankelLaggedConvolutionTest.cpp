// The lagged convolution against closed-form transforms of each form a sum
// takes, the sizes of its grid, and a sum's independence of the others.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HankelLaggedConvolution.h"

namespace {

const HankelFilter& kFilter = kHankelFilterKey2012Points201;

// Column `sum` of the weights times f at the grid's wavenumbers.
template <typename Kernel>
double Apply(const HankelLaggedConvolution& convolution, int sum, Kernel f) {
  double value = 0;
  const std::vector<double>& lambda = convolution.Wavenumbers();
  for (size_t j = 0; j < lambda.size(); ++j) value += convolution.Weights()(j, sum) * f(lambda[j]);
  return value;
}

double DecayingExponential(double lambda) { return std::exp(-lambda); }

TEST(HankelLaggedConvolution, EachFormGivesItsClosedForm) {
  for (double r : {1e-3, 0.0137, 0.1, 1.0, 7.3, 100.0, 1e3}) {
    const HankelLaggedConvolution convolution(kFilter, {
        {1, {{r, 1}}},
        {0, {{r, 1}, {2 * r, -1}}},
        {0, {{r, 1}}},
    });
    const double expected[] = {
        r / std::pow(1 + r * r, 1.5),
        1 / std::sqrt(1 + r * r) - 1 / std::sqrt(1 + 4 * r * r),
        1 / std::sqrt(1 + r * r),
    };
    for (int sum = 0; sum < 3; ++sum) {
      EXPECT_NEAR(Apply(convolution, sum, DecayingExponential) / expected[sum], 1, 1e-7)
          << "r " << r << " sum " << sum;
    }
  }
}

TEST(HankelLaggedConvolution, GridSizesAndSumsAsDocumented) {
  EXPECT_EQ(HankelLaggedConvolution(kFilter, {{0, {{1, 1}, {2, -1}}}}).Wavenumbers().size(), 215u);
  const HankelLaggedConvolution lone(kFilter, {{0, {{10, 1}}}});
  EXPECT_EQ(lone.Wavenumbers().size(), 310u);
  EXPECT_NEAR(lone.Weights().sum(), 0.1, 2e-12);
  const std::vector<double>& lambda = lone.Wavenumbers();
  for (size_t j = 1; j < lambda.size(); ++j) EXPECT_LT(lambda[j - 1], lambda[j]);
}

TEST(HankelLaggedConvolution, ASumsValueIgnoresTheOtherSums) {
  const HankelSum wenner{0, {{10, 1}, {20, -1}, {20, -1}, {10, 1}}};
  const HankelSum pole{0, {{3.3, 1}}};
  const HankelSum field{1, {{50, 1}, {50, 1}}};
  const auto f = [](double lambda) { return 1 / (1 + lambda * lambda); };
  const double alone[] = {Apply(HankelLaggedConvolution(kFilter, {wenner}), 0, f),
                          Apply(HankelLaggedConvolution(kFilter, {pole}), 0, f),
                          Apply(HankelLaggedConvolution(kFilter, {field}), 0, f)};
  const HankelSum far{0, {{1e-3, 1}, {2e5, -1}}};
  const HankelLaggedConvolution together(kFilter, {far, field, wenner, pole});
  EXPECT_EQ(Apply(together, 2, f), alone[0]);
  EXPECT_EQ(Apply(together, 3, f), alone[1]);
  EXPECT_EQ(Apply(together, 1, f), alone[2]);
}

TEST(HankelLaggedConvolution, AnEmptySumHasNoWeights) {
  const HankelLaggedConvolution convolution(kFilter, {{0, {}}, {0, {{10, 1}}}});
  EXPECT_EQ(convolution.Weights().col(0).cwiseAbs().sum(), 0);
  EXPECT_EQ(HankelLaggedConvolution(kFilter, {{0, {}}}).Wavenumbers().size(), 0u);
}

}  // namespace
