// Inverting soundings: known layered earths recovered from their readings,
// noisy readings fitted at the noise level, the layer count chosen, and
// readings that cannot be inverted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DirectHankelIntegration.h"
#include "ElectrodeArray.h"
#include "ForwardModel.h"
#include "Inversion.h"
#include "LayerDetermined.h"
#include "SoundingFixtures.h"
#include "TwoLayerImageSeries.h"
#include "WennerSheets.h"

namespace {

std::vector<double> Predicted(const std::vector<Electrodes>& layouts, const LayeredEarth& earth) {
  const Eigen::VectorXd rhoA = ForwardModel(layouts).Predict(earth);
  return std::vector<double>(rhoA.data(), rhoA.data() + rhoA.size());
}

// The RMS misfit in percent, as defined for the result.
double RmsPercent(const std::vector<double>& observed, const std::vector<double>& calculated) {
  double sumOfSquares = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    const double r = (observed[i] - calculated[i]) / observed[i];
    sumOfSquares += r * r;
  }
  return 100 * std::sqrt(sumOfSquares / static_cast<double>(observed.size()));
}

std::vector<double> Calculated(const InversionResult& result) {
  std::vector<double> calculated;
  for (const FittedReading& reading : result.fitted) calculated.push_back(reading.calculated);
  return calculated;
}

void ExpectEarthNear(const LayeredEarth& expected, const LayeredEarth& actual, double relative) {
  ASSERT_EQ(expected.resistivity.size(), actual.resistivity.size());
  for (size_t i = 0; i < expected.resistivity.size(); ++i) {
    EXPECT_NEAR(actual.resistivity[i] / expected.resistivity[i], 1, relative)
        << "resistivity " << i + 1;
  }
  for (size_t i = 0; i < expected.thickness.size(); ++i) {
    EXPECT_NEAR(actual.thickness[i] / expected.thickness[i], 1, relative) << "thickness " << i + 1;
  }
}

const std::vector<Electrodes> kWenner = WennerSpacings(11, 1, 100);
const std::vector<Electrodes> kSchlumberger = SchlumbergerSpacings(16, 1, 300);

TEST(Inversion, RecoversLayeredEarthsFromExactReadings) {
  const struct {
    const char* name;
    const std::vector<Electrodes>& layouts;
    LayeredEarth earth;
  } cases[] = {
      {"Wenner, conductive below", kWenner, {{100, 10}, {5}}},
      {"Wenner, resistive below", kWenner, {{30, 600}, {2.5}}},
      {"Wenner, the half-space barely reached", kWenner, {{500, 20}, {20}}},
      {"Wenner, contrast 1:100", kWenner, {{50, 5000}, {1.5}}},
      {"Wenner, H", kWenner, {{200, 20, 500}, {2, 8}}},
      {"Wenner, K", kWenner, {{50, 800, 20}, {1.5, 6}}},
      {"Schlumberger, conductive below", kSchlumberger, {{300, 30}, {12}}},
      {"Schlumberger, H", kSchlumberger, {{150, 15, 1500}, {5, 20}}},
      {"Schlumberger, K", kSchlumberger, {{40, 900, 10}, {4, 25}}},
      {"Schlumberger, A", kSchlumberger, {{10, 100, 1000}, {3, 30}}},
      {"Schlumberger, Q", kSchlumberger, {{2000, 200, 10}, {5, 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int layers = static_cast<int>(c.earth.resistivity.size());
    const InversionResult result =
        InvertSounding(c.layouts, Predicted(c.layouts, c.earth), {layers});
    ASSERT_EQ(result.error, "");
    EXPECT_LT(result.rmsPercent, 1e-6);
    ExpectEarthNear(c.earth, result.earth, 1e-5);
    EXPECT_GT(result.iterations, 0);
    EXPECT_EQ(result.chosenLayerCount, -1);
    Metres depth = 0;
    ASSERT_EQ(result.depths.size(), c.earth.thickness.size());
    for (size_t i = 0; i < result.depths.size(); ++i)
      EXPECT_EQ(result.depths[i], depth += result.earth.thickness[i]);
  }
}

// Readings computed independently of the digital filter: by the image series
// for two-layer Wenner, by direct integration for three-layer Schlumberger.
TEST(Inversion, TheWorkedExample) {
  const std::vector<double> readings = Predicted(kWenner, {{100, 10}, {5}});
  const InversionResult fixed = InvertSounding(kWenner, readings, {2});
  EXPECT_EQ(fixed.earth.resistivity, (std::vector<double>{100.00000000000028, 10.000000000000071}));
  EXPECT_EQ(fixed.earth.thickness, std::vector<double>{4.9999999999999742});
  EXPECT_EQ(fixed.depths, std::vector<double>{4.9999999999999742});
  EXPECT_NEAR(fixed.rmsPercent, 4.9e-13, 0.05e-13);
  EXPECT_EQ(fixed.iterations, 6);

  const InversionResult automatic = InvertSounding(kWenner, readings, {kAutomaticLayerCount});
  EXPECT_EQ(automatic.chosenLayerCount, 2);
  ASSERT_EQ(automatic.layerCounts.size(), 2u);
  EXPECT_NEAR(automatic.layerCounts[0].rmsPercent, 62.25, 0.005);
  EXPECT_NEAR(automatic.layerCounts[0].aicc, -8.0, 0.05);
  EXPECT_NEAR(automatic.layerCounts[1].aicc, -193.2, 0.05);
  EXPECT_NEAR(LayerCountFitOf(3, 0, 11).aicc, -180.6, 0.05);
}

TEST(Inversion, RecoversLayeredEarthsFromIndependentlyComputedReadings) {
  const LayeredEarth twoLayers{{100, 10}, {5}};
  std::vector<double> wenner;
  for (const Electrodes& e : kWenner) wenner.push_back(TwoLayerImageSeries(twoLayers, e));
  const InversionResult wennerResult = InvertSounding(kWenner, wenner, {2});
  EXPECT_LT(wennerResult.rmsPercent, 1e-3);
  ExpectEarthNear(twoLayers, wennerResult.earth, 1e-4);

  const LayeredEarth threeLayers{{150, 15, 1500}, {5, 20}};
  const std::vector<Electrodes> layouts = SchlumbergerSpacings(10, 2, 200);
  std::vector<double> schlumberger;
  for (const Electrodes& e : layouts)
    schlumberger.push_back(IntegrateApparentResistivity(threeLayers, e));
  const InversionResult schlumbergerResult = InvertSounding(layouts, schlumberger, {3});
  EXPECT_LT(schlumbergerResult.rmsPercent, 0.01);
  ExpectEarthNear(threeLayers, schlumbergerResult.earth, 1e-2);
}

TEST(Inversion, FitsNoisyReadingsAtTheNoiseLevel) {
  const struct {
    const char* name;
    const std::vector<Electrodes>& layouts;
    LayeredEarth earth;
    double modelTolerance;
  } cases[] = {
      {"Wenner", WennerSpacings(21, 0.5, 200), {{80, 400}, {4}}, 0.15},
      {"Schlumberger", SchlumbergerSpacings(24, 1, 500), {{150, 15, 1500}, {5, 20}}, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> exact = Predicted(c.layouts, c.earth);
    const std::vector<double> observed = WithRelativeNoise(
        Eigen::Map<const Eigen::VectorXd>(exact.data(), exact.size()), 0.03, 0x9E3779B97F4A7C15u);
    const double noisePercent = RmsPercent(observed, exact);
    ASSERT_GT(noisePercent, 2);
    ASSERT_LT(noisePercent, 4);

    const int layers = static_cast<int>(c.earth.resistivity.size());
    const InversionResult result = InvertSounding(c.layouts, observed, {layers});
    ASSERT_EQ(result.error, "");
    // At least as good as the truth, and not much better: a few parameters
    // fitted to 20-odd readings take up a small part of the noise.
    EXPECT_LE(result.rmsPercent, noisePercent);
    EXPECT_GT(result.rmsPercent, 0.75 * noisePercent);
    ExpectEarthNear(c.earth, result.earth, c.modelTolerance);
    ASSERT_EQ(result.fitted.size(), observed.size());
    for (size_t i = 0; i < observed.size(); ++i) EXPECT_EQ(result.fitted[i].observed, observed[i]);
    EXPECT_NEAR(result.rmsPercent, RmsPercent(observed, Calculated(result)), 1e-12);
  }
}

TEST(Inversion, ChoosesTheFewestLayersThatFitAboutAsWellAsMore) {
  const struct {
    const char* name;
    const std::vector<Electrodes>& layouts;
    LayeredEarth earth;
    double noise;
  } cases[] = {
      {"Wenner, two layers, exact", kWenner, {{100, 10}, {5}}, 0},
      {"Schlumberger, three layers, exact", kSchlumberger, {{150, 15, 1500}, {5, 20}}, 0},
      {"Schlumberger, three layers, 3 % noise", kSchlumberger, {{40, 400, 10}, {4, 40}}, 0.03},
      {"Wenner, two layers, 3 % noise", kWenner, {{30, 600}, {2.5}}, 0.03},
      {"Wenner, uniform, 2 % noise", kWenner, {{70}, {}}, 0.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> exact = Predicted(c.layouts, c.earth);
    const std::vector<double> observed = WithRelativeNoise(
        Eigen::Map<const Eigen::VectorXd>(exact.data(), exact.size()), c.noise, 42);
    const InversionResult result = InvertSounding(c.layouts, observed, {kAutomaticLayerCount});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.chosenLayerCount, static_cast<int>(c.earth.resistivity.size()));
    EXPECT_EQ(result.earth.resistivity.size(), c.earth.resistivity.size());
    const int tried = static_cast<int>(result.layerCounts.size());
    ASSERT_GE(tried, result.chosenLayerCount);
    ASSERT_LE(tried, 5);
    for (int i = 0; i < tried; ++i) {
      EXPECT_EQ(result.layerCounts[i].layers, i + 1);
      // More layers never fit worse: each count starts from the fit of one fewer.
      if (i > 0) {
        EXPECT_LE(result.layerCounts[i].rmsPercent, result.layerCounts[i - 1].rmsPercent + 1e-6);
      }
    }
    // Counts are tried until no more could be chosen.
    if (tried < 5) {
      EXPECT_FALSE(
          CouldBeChosen(tried + 1, static_cast<int>(c.layouts.size()), result.layerCounts));
    }
    EXPECT_EQ(result.rmsPercent, result.layerCounts[result.chosenLayerCount - 1].rmsPercent);
  }
}

// A resistive middle layer known only by its transverse resistance: its
// resistivity's range runs to the search bound, so three layers are passed
// over, and so are the counts that leave a layer undetermined after them.
TEST(Inversion, PassesOverCountsThatLeaveALayerUndetermined) {
  const std::vector<double> exact = Predicted(kSchlumberger, {{40, 900, 10}, {4, 25}});
  const std::vector<double> observed =
      WithRelativeNoise(Eigen::Map<const Eigen::VectorXd>(exact.data(), exact.size()), 0.03, 42);
  const InversionResult result = InvertSounding(kSchlumberger, observed, {kAutomaticLayerCount});
  ASSERT_EQ(result.error, "");
  ASSERT_GE(result.layerCounts.size(), 3u);
  const LayerCountFit& three = result.layerCounts[2];
  EXPECT_TRUE(three.passedOver);
  EXPECT_EQ(three.undeterminedLayer, 2);
  EXPECT_FALSE(three.undeterminedThickness);
  // Three layers fit far better, and would be chosen but for that.
  EXPECT_LT(three.aicc, result.layerCounts[0].aicc - 10);
  EXPECT_LT(result.chosenLayerCount, 3);
  EXPECT_FALSE(result.layerCounts[result.chosenLayerCount - 1].passedOver);
  EXPECT_FALSE(AnyLayerUndetermined(result));
}

// A ramp over 12 decades (rho_a 10 times higher at each doubled spacing)
// that no layered earth fits well: still, more layers never fit worse than
// fewer (beyond the forward model's accuracy at the contrasts of 10^15 that
// these fits reach), and a count asked for fits as well as the same count
// chosen.
TEST(Inversion, MoreLayersNeverFitWorse) {
  std::vector<Electrodes> layouts;
  std::vector<double> ramp;
  for (int k = 0; k <= 12; ++k) {
    layouts.push_back(PlaceElectrodes(ElectrodeArray::WennerAlpha, std::ldexp(1.0, k), 1));
    ramp.push_back(std::pow(10.0, k));
  }
  const InversionResult automatic = InvertSounding(layouts, ramp, {kAutomaticLayerCount});
  ASSERT_EQ(automatic.error, "");
  ASSERT_EQ(automatic.layerCounts.size(), 5u);
  for (int layers = 1; layers <= 5; ++layers) {
    SCOPED_TRACE(layers);
    const double rms = automatic.layerCounts[layers - 1].rmsPercent;
    if (layers > 1) {
      EXPECT_LE(rms, automatic.layerCounts[layers - 2].rmsPercent * (1 + 1e-5));
    }
    EXPECT_EQ(InvertSounding(layouts, ramp, {layers}).rmsPercent, rms);
  }
}

TEST(Inversion, FitsReadingsOfAnyMagnitudeAlike) {
  const std::vector<double> readings = Predicted(kWenner, {{100, 10}, {5}});
  const InversionResult usual = InvertSounding(kWenner, readings, {2});
  for (int exponent : {-1000, -900, 900}) {
    std::vector<double> scaled;
    for (double rho : readings) scaled.push_back(std::ldexp(rho, exponent));
    const InversionResult result = InvertSounding(kWenner, scaled, {2});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.rmsPercent, usual.rmsPercent);
    EXPECT_EQ(result.earth.resistivity[0], std::ldexp(usual.earth.resistivity[0], exponent));
    EXPECT_EQ(result.earth.resistivity[1], std::ldexp(usual.earth.resistivity[1], exponent));
    EXPECT_EQ(result.earth.thickness, usual.earth.thickness);
  }
}

TEST(Inversion, RepeatedSpacingsCountOnce) {
  std::vector<Electrodes> layouts = WennerSpacings(3, 1, 10);
  layouts.insert(layouts.end(), layouts.begin(), layouts.end());
  const LayeredEarth earth{{100, 10}, {2}};
  const InversionResult twoLayers = InvertSounding(layouts, Predicted(layouts, earth), {2});
  ASSERT_EQ(twoLayers.error, "");
  EXPECT_EQ(twoLayers.fitted.size(), 6u);
  EXPECT_LT(twoLayers.rmsPercent, 1e-6);

  const InversionResult threeLayers = InvertSounding(layouts, Predicted(layouts, earth), {3});
  EXPECT_EQ(threeLayers.error,
            "3 layers need at least 5 readings at different spacings; the sounding has 3");
  // Automatic: only as many layers as leave readings to judge the fit by.
  const InversionResult automatic =
      InvertSounding(layouts, Predicted(layouts, earth), {kAutomaticLayerCount});
  EXPECT_EQ(automatic.chosenLayerCount, 1);
  EXPECT_EQ(automatic.layerCounts.size(), 1u);
}

// Repeats of a layout are fitted as one residual that stands for them all;
// the fit and its RMS are those of every reading on its own, as the same
// readings give where each repeat's electrodes differ by a rounding error.
TEST(Inversion, RepeatedReadingsFitAsEachOnItsOwn) {
  const std::vector<Electrodes> spacings = WennerSpacings(9, 1, 100);
  std::vector<Electrodes> repeated, apart;
  for (int copy = 0; copy < 3; ++copy) {
    for (Electrodes e : spacings) {
      repeated.push_back(e);
      e.xN *= 1 + copy * 1e-15;
      apart.push_back(e);
    }
  }
  const std::vector<double> exact = Predicted(repeated, {{100, 10}, {5}});
  const std::vector<double> observed = WithRelativeNoise(
      Eigen::Map<const Eigen::VectorXd>(exact.data(), exact.size()), 0.05, 11);
  for (const InversionOptions& options : {InversionOptions{2}, InversionOptions{3}}) {
    const InversionResult folded = InvertSounding(repeated, observed, options);
    const InversionResult single = InvertSounding(apart, observed, options);
    ASSERT_EQ(folded.error, "");
    ExpectEarthNear(single.earth, folded.earth, 1e-6);
    EXPECT_NEAR(folded.rmsPercent, RmsPercent(observed, Calculated(folded)), 1e-12);
    EXPECT_NEAR(folded.rmsPercent, single.rmsPercent, 1e-9);
  }
}

TEST(Inversion, RefusesWhatCannotBeInverted) {
  const std::vector<Electrodes> layouts = WennerSpacings(5, 1, 10);
  const std::vector<double> good = Predicted(layouts, {{100, 10}, {2}});
  std::vector<double> negative = good, infinite = good, notANumber = good, tiny = good,
                      spread = good;
  negative[2] = -4;
  tiny[3] = 4.9406564584124654e-324;
  spread[1] = good[0] * 2e12;
  infinite[4] = std::numeric_limits<double>::infinity();
  notANumber[0] = std::numeric_limits<double>::quiet_NaN();
  std::vector<Electrodes> coincident = layouts, remoteA = layouts, remoteMinusN = layouts,
                          tooFar = layouts;
  coincident[1].xM = coincident[1].xA;
  tooFar[3] = {0, 3e300, 1e300, 2e300};  // Wenner a = 1e300 m
  remoteA[3].xA = std::numeric_limits<double>::infinity();
  remoteMinusN[4].xN = -std::numeric_limits<double>::infinity();

  const struct {
    std::vector<Electrodes> layouts;
    std::vector<double> observed;
    int layers;
    const char* error;
  } cases[] = {
      {layouts, negative, 2, "reading 3: the apparent resistivity is not a positive finite number"},
      {layouts, infinite, 2, "reading 5: the apparent resistivity is not a positive finite number"},
      {layouts, notANumber, 2,
       "reading 1: the apparent resistivity is not a positive finite number"},
      {layouts, tiny, 2, "reading 4: the apparent resistivity lies beyond 1e-305 .. 1e305 ohm-m"},
      {layouts, spread, 2,
       "the apparent resistivities span more than 12 decades, which no layered earth gives"},
      {coincident, good, 2, "reading 2: the electrodes give no signal over a uniform earth"},
      {remoteA, good, 2, "reading 4: A and M must lie on the line, B and N on it or remote"},
      {remoteMinusN, good, 2, "reading 5: A and M must lie on the line, B and N on it or remote"},
      {tooFar, good, 2,
       "reading 4: the model gives no finite apparent resistivity at these electrodes"},
      {tooFar, good, kAutomaticLayerCount,
       "reading 4: the model gives no finite apparent resistivity at these electrodes"},
      {layouts, {}, 2, "5 electrode layouts but 0 apparent resistivities"},
      {{}, {}, 2, "the sounding has no readings"},
      {layouts, good, -1, "the number of layers must be 1 to 5, or automatic"},
      {layouts, good, 6, "the number of layers must be 1 to 5, or automatic"},
      {{layouts[0]},
       {100},
       2,
       "2 layers need at least 3 readings at different spacings; the sounding has 1"},
  };
  for (const auto& c : cases) {
    const InversionResult result = InvertSounding(c.layouts, c.observed, {c.layers});
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(result.fitted.empty());
    // The reading blamed is the one the error names.
    const std::string place = result.errorReading == 0 ? "" : ReadingPlace(result.errorReading);
    EXPECT_EQ(std::string(c.error).substr(0, place.size()), place);
    EXPECT_EQ(result.errorReading == 0, std::string(c.error).rfind("reading ", 0) != 0);
  }
}

TEST(Inversion, OneLayerFitsTheRelativeMisfitsBest) {
  const std::vector<Electrodes> layouts = WennerSpacings(2, 1, 10);
  const InversionResult result = InvertSounding(layouts, {90, 110}, {1});
  ASSERT_EQ(result.error, "");
  // The relative misfits (90 - rho)/90 and (110 - rho)/110 are least at
  // rho = (1/90 + 1/110) / (1/90^2 + 1/110^2).
  const double rho = (1.0 / 90 + 1.0 / 110) / (1.0 / (90 * 90) + 1.0 / (110 * 110));
  EXPECT_NEAR(result.earth.resistivity[0], rho, 1e-6);
  EXPECT_TRUE(result.depths.empty());
  EXPECT_NEAR(result.rmsPercent, RmsPercent({90, 110}, {rho, rho}), 1e-9);
}

}  // namespace

namespace {

// Readings of the earth at the spacings, fitted with those layers.
InversionResult Fitted(const std::vector<Electrodes>& layouts, const LayeredEarth& earth,
                       InversionOptions options, double noise = 0) {
  const Eigen::VectorXd exact = ForwardModel(layouts).Predict(earth);
  return InvertSounding(layouts, WithRelativeNoise(exact, noise, 7), options);
}

TEST(Inversion, FlagsParametersThatEndAtTheirBound) {
  // A nearly insulating basement: past 1000 times the readings' highest.
  const InversionResult result = Fitted(kWenner, {{100, 1e9}, {2}}, {2});
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.determination.size(), 2u);
  EXPECT_FALSE(result.determination[0].rhoAtBound);
  EXPECT_FALSE(result.determination[0].thicknessAtBound);
  EXPECT_TRUE(result.determination[1].rhoAtBound);
  EXPECT_TRUE(result.determination[1].rhoRangeAtBound.second);
  EXPECT_FALSE(result.determination[1].thicknessAtBound);
}

TEST(Inversion, ProfileRangesHoldTheFitAndWidenWithNoise) {
  const LayeredEarth truth{{100, 10}, {5}};
  const InversionResult exact = Fitted(kWenner, truth, {2});
  const InversionResult noisy = Fitted(kWenner, truth, {2}, 0.05);
  ASSERT_EQ(noisy.error, "");
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const LayerDetermination& e = exact.determination[i];
    const LayerDetermination& n = noisy.determination[i];
    // An exact fit: the range is the value itself, to the 1 % of the search.
    EXPECT_NEAR(e.rhoRange.first / exact.earth.resistivity[i], 1, 0.011);
    EXPECT_NEAR(e.rhoRange.second / exact.earth.resistivity[i], 1, 0.011);
    EXPECT_LT(n.rhoRange.first, noisy.earth.resistivity[i]);
    EXPECT_GT(n.rhoRange.second, noisy.earth.resistivity[i]);
    EXPECT_GT(n.rhoRange.second / n.rhoRange.first, 1.05);
  }
  EXPECT_LT(noisy.determination[0].thicknessRange.first, noisy.earth.thickness[0]);
  EXPECT_GT(noisy.determination[0].thicknessRange.second, noisy.earth.thickness[0]);
  EXPECT_TRUE(std::isnan(noisy.determination[1].thicknessRange.first));

  // As many readings as parameters: nothing is left to judge a range by.
  const InversionResult bare = Fitted(WennerSpacings(3, 1, 30), truth, {2}, 0.05);
  ASSERT_EQ(bare.error, "");
  EXPECT_TRUE(std::isnan(bare.determination[0].rhoRange.first));
  EXPECT_TRUE(std::isnan(bare.determination[0].thicknessRange.second));
}

TEST(Inversion, HoldsFixedParametersAtTheirValues) {
  const LayeredEarth truth{{150, 15, 1500}, {5, 20}};
  InversionOptions options{3};
  options.fixed = {{true, 0, 5.0}, {false, 1, 15.0}};
  const InversionResult result = Fitted(kSchlumberger, truth, options, 0.02);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.earth.thickness[0], 5.0);
  EXPECT_EQ(result.depths[0], 5.0);
  EXPECT_EQ(result.earth.resistivity[1], 15.0);
  EXPECT_TRUE(result.determination[0].thicknessFixed);
  EXPECT_TRUE(result.determination[1].rhoFixed);
  EXPECT_FALSE(result.determination[0].rhoFixed);
  EXPECT_TRUE(std::isnan(result.determination[1].rhoRange.first));
  ExpectEarthNear(truth, result.earth, 0.3);

  const struct {
    int layers;
    std::vector<HeldLayerParameter> fixed;
    const char* error;
  } refused[] = {
      {kAutomaticLayerCount,
       {{false, 0, 10}},
       "fixed layer parameters need a fixed number of layers"},
      {2,
       {{true, 1, 10}},
       "the fixed parameters must name layers of the model, hold positive values and leave one "
       "free"},
      {2,
       {{false, 2, 10}},
       "the fixed parameters must name layers of the model, hold positive values and leave one "
       "free"},
      {1,
       {{false, 0, 10}},
       "the fixed parameters must name layers of the model, hold positive values and leave one "
       "free"},
      {2,
       {{false, 0, -1}},
       "the fixed parameters must name layers of the model, hold positive values and leave one "
       "free"},
  };
  for (const auto& c : refused) {
    InversionOptions o{c.layers};
    o.fixed = c.fixed;
    EXPECT_EQ(InvertSounding(kWenner, Predicted(kWenner, truth), o).error, c.error);
  }
}

}  // namespace

// Readings left out of the fit stay in the fitted table in their places,
// calculated by the fit of the others, which they leave untouched; one
// beyond what the model computes among them stops nothing. An error of the
// others counts its reading among them all.
TEST(Inversion, ReadingsLeftOutStayInTheFittedTable) {
  const std::vector<Electrodes> layouts = WennerSpacings(11, 1, 100);
  const std::vector<double> exact = Predicted(layouts, {{100, 10}, {5}});
  std::vector<Electrodes> kept = layouts;
  std::vector<double> keptObserved = exact;
  kept.erase(kept.begin() + 3);
  keptObserved.erase(keptObserved.begin() + 3);
  const Electrodes tooFar{0, 3e300, 1e300, 2e300};
  const std::vector<LeftOutReading> leftOut = {{3, layouts[3], exact[3] / 10}, {11, tooFar, 50}};
  const InversionResult alone = InvertSounding(kept, keptObserved, {2});
  const InversionResult result =
      InvertSounding(PrepareSounding(FindDistinctLayouts(kept), keptObserved, leftOut), {2});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.earth.resistivity, alone.earth.resistivity);
  EXPECT_EQ(result.rmsPercent, alone.rmsPercent);
  ASSERT_EQ(result.fitted.size(), 12u);
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    EXPECT_EQ(result.fitted[i].excluded, i == 3 || i == 11) << i;
    EXPECT_FALSE(result.fitted[i].suspect) << i;
  }
  EXPECT_EQ(result.fitted[3].observed, exact[3] / 10);
  EXPECT_NEAR(result.fitted[3].calculated, exact[3], 1e-6 * exact[3]);
  EXPECT_EQ(result.fitted[4].observed, exact[4]);
  EXPECT_TRUE(std::isnan(result.fitted[11].calculated));

  keptObserved[5] = -1;  // reading 6 of the kept, 7 of all
  const InversionResult refused =
      InvertSounding(PrepareSounding(FindDistinctLayouts(kept), keptObserved, leftOut), {2});
  EXPECT_EQ(refused.error, "reading 7: the apparent resistivity is not a positive finite number");
  EXPECT_EQ(refused.errorReading, 7u);
}

// Generated Wenner sheets at the spacings crews read, one per soil: every
// two-layer soil (contrasts 3 to 20 either way) at 5 % noise gets two
// layers, every three-layer soil whose layers the spacings resolve at 2.5 %
// gets three, and no chosen fit leaves a layer undetermined.
TEST(Inversion, GeneratedFieldSheetsGetTheirSoilsLayerCount) {
  const struct {
    std::vector<LayeredEarth> soils;
    double noise;
  } groups[] = {{TwoLayerSoils(), 0.05}, {ThreeLayerSoils(), 0.025}};
  uint64_t seed = 2026;
  for (const auto& group : groups) {
    for (const LayeredEarth& soil : group.soils) {
      const WennerSheet sheet = WennerSheetOver(soil, FieldWennerLayouts(), group.noise, ++seed);
      const InversionResult result =
          InvertSounding(sheet.layouts, sheet.observed, {kAutomaticLayerCount});
      ASSERT_EQ(result.error, "");
      EXPECT_EQ(result.chosenLayerCount, static_cast<int>(soil.resistivity.size()))
          << "seed " << seed;
      EXPECT_FALSE(AnyLayerUndetermined(result)) << "seed " << seed;
      for (const FittedReading& reading : result.fitted) EXPECT_FALSE(reading.suspect);
    }
  }
}
