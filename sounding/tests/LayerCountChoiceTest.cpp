// Choosing the layer count from the fits of each count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LayerCountChoice.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(LayerCountChoice, ResidualStandardError) {
  EXPECT_NEAR(LayerCountFitOf(3, 2.5, 16).residualStandardErrorPercent, 2.5 * std::sqrt(16.0 / 11), 1e-15);
  EXPECT_EQ(LayerCountFitOf(1, 7, 1).residualStandardErrorPercent, kInfinity);
  EXPECT_EQ(LayerCountFitOf(3, 0, 5).residualStandardErrorPercent, kInfinity);
  EXPECT_EQ(LayerCountFitOf(3, 0, 6).residualStandardErrorPercent, 0);
}

// Residual standard errors of 1, 2, ... layers, and the count chosen.
TEST(LayerCountChoice, FewestLayersThatFitAboutAsWellAsMore) {
  const struct {
    std::vector<double> errors;
    int chosen;
  } cases[] = {
      {{20, 6.7, 3.0, 3.07, 3.2}, 3},     // noisy three-layer readings
      {{20, 3.25, 3.0, 3.07, 3.2}, 2},    // the third layer hardly helps
      {{10, 9.5, 1.0, 0.99, 1.1}, 3},     // two layers cannot fit the bump three can
      {{20, 1e-10, 1e-11, 1e-12}, 2},     // exact readings of two layers
      {{8, 7, 6, 5, 4}, 5},               // every layer helps: the most tried
      {{0.005, 1e-9}, 1},                 // uniform to 0.01 points
      {{5, kInfinity}, 1},                // no readings to spare for two
      {{kInfinity}, 1},
  };
  for (const auto& c : cases) {
    std::vector<LayerCountFit> fits;
    for (size_t i = 0; i < c.errors.size(); ++i) fits.push_back({static_cast<int>(i) + 1, 0, c.errors[i]});
    EXPECT_EQ(fits[ChooseLayerCount(fits)].layers, c.chosen) << c.errors[0] << " " << c.errors[1];
  }
}

}  // namespace
