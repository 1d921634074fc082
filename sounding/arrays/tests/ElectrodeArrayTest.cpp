// Named arrays: their placements against each closed-form geometric factor,
// their names, and the spacings sounding curves are plotted against.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ElectrodeArray.h"
#include "ElectrodeArrayNames.h"
#include "GeometricFactor.h"
#include "MathConstants.h"

namespace {

constexpr double kRemote = std::numeric_limits<double>::infinity();

struct ClosedForm {
  ElectrodeArray array;
  double (*factor)(double a, double n);
};

const ClosedForm kClosedForms[] = {
    {ElectrodeArray::WennerAlpha, [](double a, double) { return 2 * kPi * a; }},
    {ElectrodeArray::WennerBeta, [](double a, double) { return 6 * kPi * a; }},
    {ElectrodeArray::WennerGamma, [](double a, double) { return 3 * kPi * a; }},
    {ElectrodeArray::DipoleDipole,
     [](double a, double n) { return kPi * n * (n + 1) * (n + 2) * a; }},
    {ElectrodeArray::PoleDipole, [](double a, double n) { return 2 * kPi * n * (n + 1) * a; }},
    {ElectrodeArray::PolePole, [](double a, double) { return 2 * kPi * a; }},
    {ElectrodeArray::WennerSchlumberger, [](double a, double n) { return kPi * n * (n + 1) * a; }},
};

TEST(ElectrodeArray, EachPlacementGivesItsClosedFormFactor) {
  for (const ClosedForm& form : kClosedForms) {
    for (double a : {0.3048, 1.0, 2.5, 10.0, 150.0}) {
      for (double n : {0.3, 0.5, 1.0, 2.0, 3.0, 6.0, 10.0}) {
        const double expected = form.factor(a, n);
        const double k = GeometricFactor(PlaceElectrodes(form.array, a, n));
        EXPECT_NEAR(k, expected, expected * 4e-15)
            << NameOfElectrodeArray(form.array) << " a=" << a << " n=" << n;
      }
    }
  }
}

TEST(ElectrodeArray, SchlumbergerPlacementGivesItsClosedFormFactor) {
  for (double ab2 : {1.5, 10.0, 100.0, 316.0, 1000.0}) {
    for (double mn2 : {0.1, 0.5, 1.0, 5.0}) {
      if (mn2 >= ab2) continue;
      const double expected = kPi * (ab2 * ab2 - mn2 * mn2) / (2 * mn2);
      EXPECT_NEAR(GeometricFactor(PlaceSchlumbergerElectrodes(ab2, mn2)), expected,
                  expected * 4e-15)
          << "ab2=" << ab2 << " mn2=" << mn2;
    }
  }
}

void ExpectElectrodes(const Electrodes& e, const Electrodes& expected, const char* what) {
  EXPECT_EQ(e.xA, expected.xA) << what;
  EXPECT_EQ(e.xB, expected.xB) << what;
  EXPECT_EQ(e.xM, expected.xM) << what;
  EXPECT_EQ(e.xN, expected.xN) << what;
  EXPECT_EQ(e.idealLimit, expected.idealLimit) << what;
}

TEST(ElectrodeArray, PlacementsAsDocumented) {
  struct Case {
    ElectrodeArray array;
    double a, n;
    Electrodes expected;
  };
  const Case cases[] = {
      {ElectrodeArray::WennerAlpha, 10, 1, {0, 30, 10, 20}},
      {ElectrodeArray::WennerBeta, 10, 1, {10, 0, 20, 30}},
      {ElectrodeArray::WennerGamma, 10, 1, {0, 20, 10, 30}},
      {ElectrodeArray::DipoleDipole, 5, 3, {5, 0, 20, 25}},
      {ElectrodeArray::PoleDipole, 2, 4, {0, kRemote, 8, 10}},
      {ElectrodeArray::PolePole, 7, 1, {0, kRemote, 7, kRemote}},
      {ElectrodeArray::PolePole, 10, 1, {0, kRemote, 10, kRemote}},
      {ElectrodeArray::WennerSchlumberger, 2, 3, {0, 14, 6, 8}},
  };
  for (const Case& c : cases) {
    const Electrodes e = PlaceElectrodes(c.array, c.a, c.n);
    ExpectElectrodes(e, c.expected, NameOfElectrodeArray(c.array));
  }
  ExpectElectrodes(PlaceSchlumbergerElectrodes(10, 1), {-10, 10, -1, 1}, "schlumberger");
  ExpectElectrodes(PlaceIdealSchlumbergerElectrodes(10), {-10, 10, 0, 0, true}, "ideal");
}

TEST(ElectrodeArray, PlotSpacingsAndTheirNames) {
  struct Case {
    ElectrodeArray array;
    Electrodes electrodes;
    double expected;
    const char* name;
  };
  const Case cases[] = {
      {ElectrodeArray::WennerAlpha, PlaceElectrodes(ElectrodeArray::WennerAlpha, 10, 1), 10, "a"},
      {ElectrodeArray::WennerBeta, PlaceElectrodes(ElectrodeArray::WennerBeta, 10, 1), 10, "a"},
      {ElectrodeArray::WennerGamma, PlaceElectrodes(ElectrodeArray::WennerGamma, 10, 1), 10, "a"},
      {ElectrodeArray::PolePole, PlaceElectrodes(ElectrodeArray::PolePole, 10, 1), 10, "a"},
      {ElectrodeArray::DipoleDipole, PlaceElectrodes(ElectrodeArray::DipoleDipole, 5, 3), 20,
       "(n+1)a"},
      {ElectrodeArray::PoleDipole, PlaceElectrodes(ElectrodeArray::PoleDipole, 2, 4), 9,
       "(n+1/2)a"},
      {ElectrodeArray::WennerSchlumberger,
       PlaceElectrodes(ElectrodeArray::WennerSchlumberger, 2, 3), 7, "AB/2"},
      {ElectrodeArray::Schlumberger, PlaceSchlumbergerElectrodes(10, 1), 10, "AB/2"},
      {ElectrodeArray::Schlumberger, PlaceIdealSchlumbergerElectrodes(10), 10, "AB/2"},
      // General: from the farther current electrode to the centre of MN, or to M.
      {ElectrodeArray::General, {0, 30, 10, 20}, 15, "spacing"},
      {ElectrodeArray::General, {-10, 10, -1, 1}, 10, "spacing"},
      {ElectrodeArray::General, {40, kRemote, 10, 20}, 25, "spacing"},
      {ElectrodeArray::General, {0, kRemote, 10, kRemote}, 10, "spacing"},
      {ElectrodeArray::General, {0, 30, 10, kRemote}, 20, "spacing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotSpacing(c.array, c.electrodes), c.expected) << NameOfElectrodeArray(c.array);
    EXPECT_STREQ(PlotSpacingName(c.array), c.name);
  }
}

TEST(ElectrodeArrayNames, EveryNameFindsItsArrayInAnyCase) {
  for (const ElectrodeArrayName& entry : ElectrodeArrayNameTable) {
    ElectrodeArray found = ElectrodeArray::General;
    EXPECT_TRUE(FindElectrodeArray(entry.name, found)) << entry.name;
    EXPECT_EQ(found, entry.array);
    EXPECT_STREQ(NameOfElectrodeArray(entry.array), entry.name);
  }
  ElectrodeArray found = ElectrodeArray::General;
  EXPECT_TRUE(FindElectrodeArray("Dipole-Dipole", found));
  EXPECT_EQ(found, ElectrodeArray::DipoleDipole);
  for (const char* name : {"", "wenner-alpha", "dipole", "wenner ", "schlumberger-wenner"}) {
    EXPECT_FALSE(FindElectrodeArray(name, found)) << name;
  }
}

}  // namespace
