// The layered kernel against the soundings' resistivity transform of the same
// earth (a surface source seen at the surface is twice the transform), and
// against itself with source and field point swapped.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LayerRecurrence.h"
#include "LayeredKernel.h"
#include "PortableMath.h"

namespace {

const std::vector<LayeredEarth> kEarths = {
    {{300, 100}, {6.096}},
    {{10, 1e5}, {1}},
    {{100, 0.01, 100}, {10, 0.05}},
    {{50, 400, 20}, {1.5, 4}},
    {{50, 500, 5, 2000}, {2, 8, 0.3}},
    {{1e-3, 1e4, 1e-3, 10}, {1e-2, 1e3, 0.7}},
    {{30, 300, 3, 3000, 10}, {1, 2, 4, 8}},
};

TEST(LayeredKernel, AtTheSurfaceIsTwiceTheSoundingsTransform) {
  for (const LayeredEarth& earth : kEarths) {
    const PreparedSoil soil(earth);
    const LayeredKernel kernel(soil, 0, 0);
    for (double lambda : {1e-9, 1e-5, 1e-3, 0.05, 0.3, 1.0, 4.0, 30.0, 1e3, 1e6}) {
      std::vector<double> decays;
      for (Metres h : earth.thickness) decays.push_back(PortableExpMinusOne(-2 * lambda * h));
      const double transform = SurfaceTransform(
          earth.resistivity.data(), static_cast<int>(earth.resistivity.size()), decays.data());
      EXPECT_NEAR(kernel.At(lambda) / (2 * transform), 1, 1e-14)
          << earth.resistivity.size() << " layers, lambda " << lambda;
    }
  }
}

TEST(LayeredKernel, IsReciprocalAcrossLayersAndOnInterfaces) {
  // Interfaces at 1.5, 5.5 and 7.5 m.
  const PreparedSoil soil(LayeredEarth{{50, 400, 20, 300}, {1.5, 4, 2}});
  const Metres pairs[][2] = {{0, 1.5}, {1.5, 5.5}, {0.7, 7.5}, {1.5, 9}, {5.5, 5.5},
                             {0.3, 3}, {2, 6},     {0, 10},    {7.5, 8}, {6.4, 6.6}};
  for (const auto& pair : pairs) {
    const LayeredKernel forward(soil, pair[0], pair[1]), backward(soil, pair[1], pair[0]);
    for (double lambda : {1e-4, 0.01, 0.2, 1.0, 5.0}) {
      const double k = forward.At(lambda);
      EXPECT_NEAR(backward.At(lambda), k, 1e-13 * k)
          << "z " << pair[0] << " zs " << pair[1] << " lambda " << lambda;
    }
  }
}

}  // namespace
