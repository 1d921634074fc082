// The resistivity transform against the textbook recurrence, at its limits,
// and its derivatives against finite differences.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DirectHankelIntegration.h"
#include "LayerRecurrence.h"
#include "ResistivityTransform.h"

namespace {

const std::vector<LayeredEarth> kEarths = {
    {{100, 10}, {2.5}},
    {{10, 1e5}, {1}},
    {{100, 0.01, 100}, {10, 0.05}},
    {{50, 500, 5, 2000}, {2, 8, 0.3}},
    {{1e-3, 1e5, 1e-3}, {1e-4, 1e4}},
    {{30, 300, 3, 3000, 10, 100}, {1, 2, 4, 8, 16}},  // more layers than a fit takes
};

// The sample at lambda from the layers' decays there, with its derivatives
// when asked for.
TransformSample Sample(const LayeredEarth& earth, double lambda, double* derivatives = nullptr) {
  std::vector<double> decays(earth.thickness.size());
  SampleLayerDecays(earth, &lambda, 1, decays.data());
  TransformSample sample;
  if (derivatives) {
    SampleResistivityTransforms(earth, &lambda, 1, decays.data(), derivatives, 0, &sample);
  } else {
    SampleResistivityTransforms(earth, 1, decays.data(), &sample);
  }
  return sample;
}

TEST(ResistivityTransform, WorkedExamples) {
  const double lambda = 0.2;
  double decay;
  SampleLayerDecays({{100, 10}, {2.5}}, &lambda, 1, &decay);
  EXPECT_EQ(decay, -0.6321205588285577);
  for (double lambda : {1e-6, 0.01, 1.0, 1e4})
    EXPECT_EQ(Sample({{100}, {}}, lambda).transform, 100);
  const LayeredEarth earth{{100, 10}, {2.5}};
  EXPECT_NEAR(Sample(earth, 0.01).transform, 12.47, 0.005);
  EXPECT_EQ(Sample(earth, 10).transform, 100);
}

TEST(ResistivityTransform, AgreesWithTheTextbookRecurrence) {
  for (const LayeredEarth& earth : kEarths) {
    for (double lambda : {1e-9, 1e-4, 0.01, 0.3, 1.0, 7.0, 100.0, 1e5}) {
      const double t = Sample(earth, lambda).transform;
      EXPECT_NEAR(t / ReferenceResistivityTransform(earth, lambda), 1, 1e-13) << lambda;
    }
  }
}

TEST(ResistivityTransform, IsTheSharedSurfaceRecurrence) {
  // The grounding kernel's tests hold it to the same SurfaceTransform.
  for (const LayeredEarth& earth : kEarths) {
    for (double lambda : {1e-9, 0.01, 1.0, 100.0}) {
      std::vector<double> decays(earth.thickness.size());
      SampleLayerDecays(earth, &lambda, 1, decays.data());
      const double shared = SurfaceTransform(
          earth.resistivity.data(), static_cast<int>(earth.resistivity.size()), decays.data());
      std::vector<double> derivatives(2 * earth.resistivity.size() - 1);
      EXPECT_EQ(Sample(earth, lambda).transform, shared) << lambda;
      EXPECT_EQ(Sample(earth, lambda, derivatives.data()).transform, shared) << lambda;
    }
  }
}

TEST(ResistivityTransform, GoesFromTheHalfSpaceToTheTopLayer) {
  const LayeredEarth earth{{100, 0.01, 3e4}, {10, 0.05}};
  EXPECT_NEAR(Sample(earth, 1e-15).transform, 3e4, 1e-4);
  EXPECT_EQ(Sample(earth, 10).transform, 100);
  EXPECT_EQ(Sample({{42}, {}}, 3).transform, 42);
  const TransformSample sample = Sample(earth, 0.01);
  EXPECT_NEAR(sample.depthDecay, std::exp(-2 * 0.01 * 10.05), 1e-15);
}

TEST(ResistivityTransform, DerivativesMatchFiniteDifferences) {
  for (const LayeredEarth& earth : kEarths) {
    const int n = static_cast<int>(earth.resistivity.size());
    for (double lambda : {1e-4, 0.05, 0.7, 20.0}) {
      std::vector<double> derivatives(2 * n - 1);
      const TransformSample sample = Sample(earth, lambda, derivatives.data());
      EXPECT_EQ(sample.transform, Sample(earth, lambda).transform);
      for (int p = 0; p < 2 * n - 1; ++p) {
        // Central differences in ln p.
        const double step = 1e-6;
        LayeredEarth up = earth, down = earth;
        double& u = p < n ? up.resistivity[p] : up.thickness[p - n];
        double& d = p < n ? down.resistivity[p] : down.thickness[p - n];
        u *= std::exp(step);
        d *= std::exp(-step);
        const double difference =
            (Sample(up, lambda).transform - Sample(down, lambda).transform) / (2 * step);
        EXPECT_NEAR(derivatives[p], difference, 1e-6 * sample.transform + 1e-9)
            << lambda << " " << p;
      }
    }
  }
}

}  // namespace
