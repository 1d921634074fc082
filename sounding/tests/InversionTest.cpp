// Inverting soundings: recovery of known layered earths from their
// readings, fits of noisy readings, and readings that cannot be inverted.
#include <gtest/gtest.h>

#include <cmath>

#include "Inversion.h"
#include "SoundingFixtures.h"
#include "TwoLayerWennerImages.h"

namespace {

std::vector<double> Exact(const ApparentResistivityModel& model, const LayeredEarth& earth) {
  const Eigen::VectorXd rhoA = model.Predict(earth);
  return std::vector<double>(rhoA.data(), rhoA.data() + rhoA.size());
}

void ExpectEarthNear(const LayeredEarth& expected, const LayeredEarth& actual, double relative) {
  ASSERT_EQ(expected.resistivity.size(), actual.resistivity.size());
  for (size_t i = 0; i < expected.resistivity.size(); ++i) {
    EXPECT_NEAR(actual.resistivity[i] / expected.resistivity[i], 1, relative) << "layer " << i + 1;
  }
  for (size_t i = 0; i < expected.thickness.size(); ++i) {
    EXPECT_NEAR(actual.thickness[i] / expected.thickness[i], 1, relative) << "thickness " << i + 1;
  }
}

TEST(Inversion, RecoversTwoLayerWennerEarthsFromExactReadings) {
  const std::vector<Electrodes> layouts = WennerSpacings(11, 1, 100);
  const TwoLayerWennerImages model(layouts);
  const LayeredEarth earths[] = {
      {{100, 10}, {5}},     // conductive below
      {{30, 600}, {2.5}},   // resistive below
      {{500, 20}, {20}},    // a deep interface, the half-space barely reached
      {{50, 5000}, {1.5}},  // a contrast of 100
  };
  for (const LayeredEarth& earth : earths) {
    const InversionResult result = InvertSounding(model, layouts, Exact(model, earth), {2});
    ASSERT_EQ(result.error, "");
    EXPECT_LT(result.rmsPercent, 1e-6);
    ExpectEarthNear(earth, result.earth, 1e-6);
    ASSERT_EQ(result.depths.size(), 1u);
    EXPECT_EQ(result.depths[0], result.earth.thickness[0]);
    EXPECT_GT(result.iterations, 0);
    EXPECT_EQ(result.chosenLayerCount, -1);
  }
}

// The RMS misfit of readings to apparent resistivities, in percent.
double RmsPercent(const std::vector<double>& observed, const Eigen::VectorXd& calculated) {
  double sumOfSquares = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    const double r = (observed[i] - calculated[static_cast<Eigen::Index>(i)]) / observed[i];
    sumOfSquares += r * r;
  }
  return 100 * std::sqrt(sumOfSquares / static_cast<double>(observed.size()));
}

TEST(Inversion, FitsNoisyReadingsAtTheNoiseLevel) {
  const std::vector<Electrodes> layouts = WennerSpacings(21, 0.5, 200);
  const TwoLayerWennerImages model(layouts);
  const LayeredEarth earth{{80, 400}, {4}};
  const std::vector<double> observed = WithRelativeNoise(model.Predict(earth), 0.03, 0x9E3779B97F4A7C15u);
  const double noisePercent = RmsPercent(observed, model.Predict(earth));
  ASSERT_GT(noisePercent, 2);
  ASSERT_LT(noisePercent, 4);

  const InversionResult result = InvertSounding(model, layouts, observed, {2});
  ASSERT_EQ(result.error, "");
  // At least as good as the truth, and not much better: three parameters
  // fitted to 21 readings take up about sqrt(3/21) of the noise.
  EXPECT_LE(result.rmsPercent, noisePercent);
  EXPECT_GT(result.rmsPercent, 0.8 * noisePercent);
  ExpectEarthNear(earth, result.earth, 0.15);
  ASSERT_EQ(result.fitted.size(), observed.size());
  Eigen::VectorXd calculated(observed.size());
  for (size_t i = 0; i < observed.size(); ++i) {
    EXPECT_EQ(result.fitted[i].observed, observed[i]);
    calculated[static_cast<Eigen::Index>(i)] = result.fitted[i].calculated;
  }
  EXPECT_NEAR(result.rmsPercent, RmsPercent(observed, calculated), 1e-12);
}

TEST(Inversion, RepeatedSpacingsCountOnce) {
  std::vector<Electrodes> layouts = WennerSpacings(3, 1, 10);
  layouts.insert(layouts.end(), layouts.begin(), layouts.end());
  const TwoLayerWennerImages model(layouts);
  const LayeredEarth earth{{100, 10}, {2}};
  const InversionResult twoLayers = InvertSounding(model, layouts, Exact(model, earth), {2});
  ASSERT_EQ(twoLayers.error, "");
  EXPECT_EQ(twoLayers.fitted.size(), 6u);
  EXPECT_LT(twoLayers.rmsPercent, 1e-6);

  const InversionResult threeLayers = InvertSounding(model, layouts, Exact(model, earth), {3});
  EXPECT_EQ(threeLayers.error, "3 layers need at least 5 readings at different spacings; the sounding has 3");
}

TEST(Inversion, RefusesWhatCannotBeInverted) {
  const std::vector<Electrodes> layouts = WennerSpacings(5, 1, 10);
  const TwoLayerWennerImages model(layouts);
  const std::vector<double> good = Exact(model, {{100, 10}, {2}});
  std::vector<double> negative = good, infinite = good, notANumber = good;
  negative[2] = -4;
  infinite[4] = std::numeric_limits<double>::infinity();
  notANumber[0] = std::numeric_limits<double>::quiet_NaN();
  std::vector<Electrodes> coincident = layouts;
  coincident[1].xM = coincident[1].xA;
  const std::vector<double> one{100};

  const struct {
    std::vector<Electrodes> layouts;
    std::vector<double> observed;
    int layers;
    const char* error;
  } cases[] = {
      {layouts, negative, 2, "reading 3: the apparent resistivity is not a positive finite number"},
      {layouts, infinite, 2, "reading 5: the apparent resistivity is not a positive finite number"},
      {layouts, notANumber, 2, "reading 1: the apparent resistivity is not a positive finite number"},
      {coincident, good, 2, "reading 2: the electrodes give no signal over a uniform earth"},
      {layouts, {}, 2, "5 electrode layouts but 0 apparent resistivities"},
      {{}, {}, 2, "the sounding has no readings"},
      {layouts, good, 0 - 1, "the number of layers must be 1 to 5, or automatic"},
      {layouts, good, 6, "the number of layers must be 1 to 5, or automatic"},
      {{layouts[0]}, one, 2, "2 layers need at least 3 readings at different spacings; the sounding has 1"},
  };
  for (const auto& c : cases) {
    const InversionResult result = InvertSounding(model, c.layouts, c.observed, {c.layers});
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(result.fitted.empty());
  }
}

TEST(Inversion, OneLayerIsTheMeanOfAFlatSounding) {
  const std::vector<Electrodes> layouts = WennerSpacings(2, 1, 10);
  const TwoLayerWennerImages model(layouts);
  const InversionResult result = InvertSounding(model, layouts, {90, 110}, {1});
  ASSERT_EQ(result.error, "");
  // The relative misfits (90 - rho)/90 and (110 - rho)/110 are least at
  // rho = (1/90 + 1/110) / (1/90^2 + 1/110^2).
  const double rho = (1.0 / 90 + 1.0 / 110) / (1.0 / (90 * 90) + 1.0 / (110 * 110));
  EXPECT_NEAR(result.earth.resistivity[0], rho, 1e-6);
  EXPECT_TRUE(result.depths.empty());
  EXPECT_NEAR(result.rmsPercent, RmsPercent({90, 110}, Eigen::VectorXd::Constant(2, rho)), 1e-9);
}

}  // namespace
