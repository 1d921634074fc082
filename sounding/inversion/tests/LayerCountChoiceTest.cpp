// Choosing the layer count from the fits of each count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LayerCountChoice.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(LayerCountChoice, SmallSampleAkaikeCriterion) {
  EXPECT_NEAR(LayerCountFitOf(2, 3, 11).aicc, 11 * std::log(0.0009) + 6 + 24.0 / 7, 1e-12);
  EXPECT_NEAR(LayerCountFitOf(3, 2.5, 16).aicc, 16 * std::log(0.025 * 0.025) + 10 + 60.0 / 10,
              1e-12);
  // Exact fits all count as 0.01 %.
  EXPECT_EQ(LayerCountFitOf(2, 0, 11).aicc, LayerCountFitOf(2, 1e-9, 11).aicc);
  EXPECT_NEAR(LayerCountFitOf(2, 0, 11).aicc, 11 * std::log(1e-8) + 6 + 24.0 / 7, 1e-12);
  EXPECT_EQ(LayerCountFitOf(3, 3, 6).aicc, kInfinity);
  EXPECT_EQ(LayerCountFitOf(1, 3, 2).aicc, kInfinity);
  EXPECT_LT(LayerCountFitOf(3, 3, 7).aicc, kInfinity);
}

// AICc of 1, 2, ... layers, those passed over marked, and the count chosen.
TEST(LayerCountChoice, FewestLayersWithinTenOfTheLeast) {
  constexpr bool kPassedOver = true;
  const struct {
    std::vector<double> aicc;
    std::vector<bool> passedOver;
    int chosen;
  } cases[] = {
      {{10, -60, -75, -74.5, -70}, {}, 3},
      {{10, -60, -68, -59, -58}, {}, 2},
      {{10, -60, -70.01, -59, -58}, {}, 3},
      {{10, -60, -70, -59, -58}, {}, 2},
      {{-40, -20, -10}, {}, 1},
      {{10, 5, 0, -5, -10}, {}, 3},
      {{-7, kInfinity}, {}, 1},
      {{kInfinity}, {}, 1},
      // The least of the counts left decides, not a count passed over.
      {{10, -60, -75, -74.5, -71}, {false, false, kPassedOver, kPassedOver}, 5},
      {{10, -60, -75, -61}, {false, false, kPassedOver}, 2},
      {{10, -60, -75, -66}, {false, kPassedOver, kPassedOver}, 4},
  };
  for (const auto& c : cases) {
    std::vector<LayerCountFit> fits;
    for (size_t i = 0; i < c.aicc.size(); ++i) {
      const bool passedOver = i < c.passedOver.size() && c.passedOver[i];
      fits.push_back(
          {static_cast<int>(i) + 1, 0, c.aicc[i], passedOver ? 2 : 0, false, passedOver});
    }
    EXPECT_EQ(fits[ChooseLayerCount(fits)].layers, c.chosen) << c.aicc[0] << " " << c.aicc[1];
  }
}

TEST(LayerCountChoice, CountsThatCouldNoLongerBeChosen) {
  const std::vector<LayerCountFit> fits = {{1, 40, 10}, {2, 3, -67.7}, {3, 2.5, -70}};
  EXPECT_TRUE(CouldBeChosen(4, 11, fits));
  EXPECT_FALSE(CouldBeChosen(5, 11, fits));
  // At the margin: 5 layers at 0.01 % have AICc -4.6; within 10 of -14.6.
  EXPECT_TRUE(CouldBeChosen(5, 11, {{1, 40, LayerCountFitOf(5, 0, 11).aicc - 10}}));
  EXPECT_FALSE(CouldBeChosen(5, 11, {{1, 40, LayerCountFitOf(5, 0, 11).aicc - 10.001}}));
  EXPECT_TRUE(CouldBeChosen(1, 11, {}));
}

}  // namespace
