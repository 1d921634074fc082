// A reading far out from the others is named, and a clean sheet names none.
#include <gtest/gtest.h>

#include <cmath>

#include "Inversion.h"
#include "OutlyingReading.h"
#include "WennerSheets.h"

namespace {

const LayeredEarth kSoil{{100, 20}, {3}};

// The worked example: the reading at 15 ft written a tenth of itself.
TEST(OutlyingReading, TheWorkedExample) {
  WennerSheet sheet = WennerSheetOver(kSoil, FieldWennerLayouts(), 0.02, 7);
  const double clean = sheet.observed[7];
  EXPECT_EQ(FindOutlyingReading(PrepareSounding(sheet.layouts, sheet.observed), {}).reading, 0u);
  sheet.observed[7] = clean / 10;
  const OutlyingReading suspect =
      FindOutlyingReading(PrepareSounding(sheet.layouts, sheet.observed), {});
  EXPECT_EQ(suspect.reading, 8u);
  EXPECT_NEAR(suspect.ratio, 0.1, 0.01);
}

// A factor of 3 or more, either way, anywhere along sheets of 10 and 14
// readings whose others lie within 5 % of the soil's, with 2 layers
// fitted and chosen: named each time, and the fit marks it.
TEST(OutlyingReading, NamesAFactorOfThreeAnywhere) {
  const struct {
    size_t readings;
    size_t slipped;
    double factor;
    int layers;
  } cases[] = {
      {14, 0, 3, kAutomaticLayerCount},
      {14, 6, 1.0 / 3, kAutomaticLayerCount},
      {14, 13, 3, kAutomaticLayerCount},
      {14, 9, 10, 2},
      {10, 4, 1.0 / 3, 2},
      {10, 9, 1.0 / 10, kAutomaticLayerCount},
      {10, 1, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.readings << " readings, reading " << c.slipped + 1
                                    << " times " << c.factor << ", layers " << c.layers);
    std::vector<Electrodes> layouts = FieldWennerLayouts();
    layouts.resize(c.readings);
    WennerSheet sheet = WennerSheetOver(kSoil, layouts, 0.015, 11 + c.slipped);
    sheet.observed[c.slipped] *= c.factor;
    InversionOptions options;
    options.layers = c.layers;
    options.ranges = false;
    const InversionResult result = InvertSounding(sheet.layouts, sheet.observed, options);
    ASSERT_EQ(result.error, "");
    for (size_t i = 0; i < result.fitted.size(); ++i) {
      EXPECT_EQ(result.fitted[i].suspect, i == c.slipped) << i;
    }
    const double ratio = result.fitted[c.slipped].othersRatio;
    EXPECT_NEAR(std::log(ratio), std::log(c.factor), 0.15);
  }
}

// Sheets over every two-layer soil at 5 % noise: none is named.
TEST(OutlyingReading, CleanSheetsNameNone) {
  uint64_t seed = 500;
  for (const LayeredEarth& soil : TwoLayerSoils()) {
    for (int i = 0; i < 3; ++i) {
      const WennerSheet sheet = WennerSheetOver(soil, FieldWennerLayouts(), 0.05, ++seed);
      EXPECT_EQ(FindOutlyingReading(PrepareSounding(sheet.layouts, sheet.observed), {}).reading, 0u)
          << "seed " << seed;
    }
  }
}

// Too few spacings to judge by: nothing named, however far off.
TEST(OutlyingReading, SevenSpacingsAreTooFew) {
  std::vector<Electrodes> layouts = FieldWennerLayouts();
  layouts.resize(7);
  WennerSheet sheet = WennerSheetOver(kSoil, layouts, 0.01, 3);
  sheet.observed[3] /= 10;
  EXPECT_EQ(FindOutlyingReading(PrepareSounding(sheet.layouts, sheet.observed), {}).reading, 0u);
}

}  // namespace
