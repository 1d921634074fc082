// The point-source potential: the closed form, the image series and the
// Hankel transform of the layered kernel against one another, and the kernel
// table against what it tabulates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CubicInterpolation.h"
#include "KernelTable.h"
#include "LayerInterfaces.h"
#include "MathConstants.h"
#include "PointImages.h"
#include "PointSourcePotential.h"

namespace {

const LayeredEarth kTwoLayers{{300, 100}, {6.096}};

struct Placement {
  Metres r, z, zs;
};

// Source and field point in either layer and across the interface.
const std::vector<Placement> kPlacements = {
    {0.3, 0.5, 0.5}, {7, 0.5, 0.5}, {40, 0.5, 3},  {2, 0.5, 6.5}, {0.5, 7, 0.5},
    {12, 9, 6.5},    {1, 0, 5},     {150, 0, 0.5}, {3, 6, 6.2},   {0.05, 2, 2.3}};

TEST(SoilLayers, InterfacesAndTheLayerOfADepth) {
  EXPECT_EQ(InterfaceDepths(kTwoLayers), std::vector<Metres>{6.096});
  EXPECT_EQ(LayerAt(kTwoLayers, 0.5), 0);
  EXPECT_EQ(LayerAt(kTwoLayers, 6.096), 0);
  EXPECT_EQ(LayerAt(kTwoLayers, 7), 1);
}

TEST(PointImages, UniformSoilIsTheSourceAndItsMirror) {
  const LayeredEarth uniform{{100}, {}};
  const std::vector<PointImage> images = PointImages(uniform, 0, 0);
  ASSERT_EQ(images.size(), 2u);
  for (const PointImage& image : NearestImages(100)) {
    const bool found = std::any_of(images.begin(), images.end(), [&](const PointImage& i) {
      return i.weight == image.weight && i.depthSign == image.depthSign &&
             i.depthOffset == image.depthOffset;
    });
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(NearestImages(100)[0].depthSign, 1);
  EXPECT_EQ(NearestImages(100)[1].depthSign, -1);
  EXPECT_TRUE(ImagesBeyondNearest(uniform, 0, 0).empty());
}

TEST(CubicInterpolation, IsExactForCubicsAndKeepsTheEndCubicOutside) {
  const double cubes[] = {0, 1, 8, 27, 64};
  EXPECT_DOUBLE_EQ(InterpolateCubic(cubes, 5, 2.5), 15.625);
  EXPECT_DOUBLE_EQ(InterpolateCubic(cubes, 5, 0.5), 0.125);
  EXPECT_DOUBLE_EQ(InterpolateCubic(cubes, 5, 4.5), 91.125);
}

TEST(PointImages, InterfaceCoefficientsAndImages) {
  EXPECT_NEAR(ReflectionCoefficient(300, 100), -0.5, 1e-15);
  EXPECT_NEAR(ReflectionCoefficient(100, 300), 0.5, 1e-15);
  EXPECT_NEAR(Transmission(300, 100), 0.5, 1e-15);
  // Neither overflows nor rounds to 0 at the extremes of positive numbers.
  EXPECT_EQ(ReflectionCoefficient(1e308, 1e308), 0);
  EXPECT_NEAR(Transmission(1e12, 1), 2e-12, 1e-23);
  EXPECT_NEAR(ReflectionCoefficient(1, 1e12), 1 - 2e-12, 3e-16);
  const std::vector<PointImage> reflection = InterfaceImages(LayeredEarth{{300, 100}, {2}}, 0, 0);
  ASSERT_EQ(reflection.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(reflection[k].weight, -150, 1e-12);
    EXPECT_EQ(reflection[k].depthSign, k == 0 ? -1 : 1);
    EXPECT_EQ(reflection[k].depthOffset, k == 0 ? 4 : -4);
  }
  EXPECT_TRUE(InterfaceImages(LayeredEarth{{100}, {}}, 0, 0).empty());
  EXPECT_TRUE(SeriesIsShort(LayeredEarth{{300, 100}, {2}}));
  EXPECT_TRUE(SeriesIsShort(LayeredEarth{{100, 10}, {2}}));
  EXPECT_FALSE(SeriesIsShort(LayeredEarth{{100, 1}, {2}}));
  EXPECT_FALSE(SeriesIsShort(LayeredEarth{{300, 100, 30}, {2, 3}}));
}

TEST(PointSourcePotential, UniformSoilIsTheSourceAndItsMirror) {
  const LayeredEarth uniform{{100}, {}};
  EXPECT_NEAR(PointSourcePotential(uniform, 10, 0, 0), 1.5915494309189535, 1e-15);
  const double r = 3, z = 0.5, zs = 2;
  const double expected = 100 / (4 * kPi) * (1 / std::hypot(r, z - zs) + 1 / std::hypot(r, z + zs));
  EXPECT_NEAR(PointSourcePotential(uniform, r, z, zs), expected, 1e-14 * expected);
}

TEST(PointSourcePotential, EqualLayersAreTheUniformSoil) {
  const LayeredEarth uniform{{100}, {}};
  for (const LayeredEarth& split :
       {LayeredEarth{{100, 100}, {6.096}}, LayeredEarth{{100, 100, 100}, {1, 4}}}) {
    for (const Placement& p : kPlacements) {
      const double expected = PointSourcePotential(uniform, p.r, p.z, p.zs);
      EXPECT_NEAR(PointSourcePotential(split, p.r, p.z, p.zs), expected, 1e-7 * expected)
          << split.resistivity.size() << " layers, r " << p.r << " z " << p.z << " zs " << p.zs;
    }
  }
}

TEST(PointSourcePotential, ImageSeriesAgreesWithTheLayeredKernelTransform) {
  // The images of two layers against the Hankel transform of the same soil
  // split into three, four and five layers where the splits change nothing.
  const std::vector<LayeredEarth> splits = {{{300, 300, 100}, {2, 4.096}},
                                            {{300, 300, 100, 100}, {0.7, 5.396, 3}},
                                            {{300, 300, 300, 100, 100}, {0.25, 3, 2.846, 0.5}}};
  for (const LayeredEarth& split : splits) {
    for (const Placement& p : kPlacements) {
      const double expected = PointSourcePotential(kTwoLayers, p.r, p.z, p.zs);
      EXPECT_NEAR(PointSourcePotential(split, p.r, p.z, p.zs), expected, 1e-6 * expected)
          << split.resistivity.size() << " layers, r " << p.r << " z " << p.z << " zs " << p.zs;
    }
  }
}

TEST(PointSourcePotential, ReciprocityAcrossTheLayers) {
  const LayeredEarth threeLayers{{50, 400, 20}, {1.5, 4}};
  for (const Placement& p : kPlacements)
    for (const LayeredEarth& soil : {kTwoLayers, threeLayers}) {
      const double forward = PointSourcePotential(soil, p.r, p.z, p.zs);
      EXPECT_NEAR(PointSourcePotential(soil, p.r, p.zs, p.z), forward, 1e-7 * forward);
    }
}

TEST(PointSourcePotential, ThickTopLayerTendsToTheUniformTop) {
  const LayeredEarth uniformTop{{300}, {}};
  double previous = 1;
  for (Metres h : {10.0, 100.0, 1000.0}) {
    const LayeredEarth soil{{300, 100}, {h}};
    const double expected = PointSourcePotential(uniformTop, 5, 0, 0.5);
    const double gap = std::fabs(PointSourcePotential(soil, 5, 0, 0.5) / expected - 1);
    EXPECT_LT(gap, previous / 5) << h;
    previous = gap;
  }
  EXPECT_LT(previous, 3e-3);
}

TEST(KernelTable, InterpolatesTheRemainderWithinAMillionthOfThePotential) {
  const std::vector<Metres> depths = {0, 0.5, 3, 6.5};
  for (const LayeredEarth& soil : {kTwoLayers, LayeredEarth{{300, 300, 100}, {2, 4.096}},
                                   LayeredEarth{{50, 400, 20}, {1.5, 4}}}) {
    const KernelTable table(soil, depths, 400);
    for (int f = 0; f < 4; ++f)
      for (int s = 1; s < 4; ++s)
        for (Metres r : {0.02, 0.37, 2.9, 13.0, 77.7, 399.0}) {
          const Metres z = depths[f], zs = depths[s];
          const int source = LayerAt(soil, zs);
          const double nearest =
              SumOfImages(NearestImages(soil.resistivity[source]), r, z, zs) +
              SumOfImages(InterfaceImages(soil, source, LayerAt(soil, z)), r, z, zs);
          const double exact = 4 * kPi * PointSourcePotential(soil, r, z, zs);
          EXPECT_NEAR(table.Remainder(f, s, r), exact - nearest, 1e-6 * exact)
              << soil.resistivity.size() << " layers, r " << r << " z " << z << " zs " << zs;
        }
  }
  EXPECT_EQ(KernelTable(LayeredEarth{{100}, {}}, depths, 400).Remainder(0, 1, 5), 0);
}

TEST(KernelTable, HoldsTheRemainderBesideAndOnTheInterfaces) {
  // Depths on the interfaces, a centimetre and 1e-12 m either side; the
  // two-layer soil of high contrast through the Hankel transform against its
  // own series. Where the soil below nearly shorts the potential out, the
  // scale is the source's own potential (its nearest images).
  struct Case {
    LayeredEarth soil;
    std::vector<Metres> depths;
  };
  const Case cases[] = {
      {{{300, 30, 100}, {0.5, 1}}, {0, 0.49, 0.5, 0.5 + 1e-12, 0.51, 1.49, 1.5, 1.51}},
      {{{1000, 1}, {0.5}}, {0, 0.3, 0.5 - 1e-12, 0.5, 0.51, 2}},
  };
  for (const Case& c : cases) {
    const KernelTable table(c.soil, c.depths, 100);
    const int count = static_cast<int>(c.depths.size());
    for (int f = 0; f < count; ++f)
      for (int s = 1; s < count; ++s)
        for (Metres r : {0.02, 0.37, 2.9, 13.0, 77.7}) {
          const Metres z = c.depths[f], zs = c.depths[s];
          const int source = LayerAt(c.soil, zs);
          const double nearest = SumOfImages(NearestImages(c.soil.resistivity[source]), r, z, zs);
          const double near =
              nearest + SumOfImages(InterfaceImages(c.soil, source, LayerAt(c.soil, z)), r, z, zs);
          const double exact = 4 * kPi * PointSourcePotential(c.soil, r, z, zs);
          EXPECT_NEAR(table.Remainder(f, s, r), exact - near, 2e-6 * std::max(exact, nearest))
              << c.soil.resistivity.size() << " layers, r " << r << " z " << z << " zs " << zs;
        }
  }
}

}  // namespace
