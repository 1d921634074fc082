// Koefoed's recurrence for the resistivity transform, with and without its
// derivatives.
#include "ResistivityTransform.h"

#include <cstddef>
#include <type_traits>

#include "LayerRecurrence.h"
#include "PortableMath.h"

void SampleLayerDecays(const LayeredEarth& earth, const double* lambda, int count, double* decays) {
  const std::size_t layers = earth.thickness.size();
  for (std::size_t i = 0; i < layers; ++i) {
    PortableExpMinusOneOfScaled(-2 * earth.thickness[i], lambda, count, decays + i,
                                static_cast<std::ptrdiff_t>(layers));
  }
}

namespace {

// Calls call(layers) with layers a std::integral_constant: the number of
// layers for 2 to 5 (as many as a fit takes), which unrolls the loops over
// them, and 0 (any number, read from the earth) otherwise.
template <typename Call>
void WithLayersFixed(std::size_t layers, Call call) {
  switch (layers) {
    case 2: return call(std::integral_constant<int, 2>{});
    case 3: return call(std::integral_constant<int, 3>{});
    case 4: return call(std::integral_constant<int, 4>{});
    case 5: return call(std::integral_constant<int, 5>{});
    default: return call(std::integral_constant<int, 0>{});
  }
}

// The recurrence's steps (LayerRecurrence.h), then the product of the
// layers' 1 + m = e^(-2 lambda h).
template <int kFixedLayers>
TransformSample SampleTransform(const LayeredEarth& earth, const double* decays) {
  const int n = kFixedLayers > 0 ? kFixedLayers : static_cast<int>(earth.resistivity.size());
  double decay = 1;
  for (int i = n - 2; i >= 0; --i) decay *= 1 + decays[i];
  return {SurfaceTransform(earth.resistivity.data(), n, decays), decay};
}

// Derivatives of one step, with q = -m, s = 2 + m, d = rho s + T q:
//   dT_i/dT_(i+1)     = 4 (1 + m) rho^2 / d^2
//   rho dT_i/d rho    = rho q (rho^2 s + 2 rho T q + T^2 s) / d^2
//   h dT_i/dh         = 4 lambda h (1 + m) rho (rho^2 - T^2) / d^2
template <int kFixedLayers>
TransformSample SampleTransformAndDerivatives(const LayeredEarth& earth, double lambda,
                                              const double* decays, double* derivatives) {
  const int n = kFixedLayers > 0 ? kFixedLayers : static_cast<int>(earth.resistivity.size());
  const double* resistivity = earth.resistivity.data();
  const double* thickness = earth.thickness.data();
  double t = resistivity[n - 1];
  double decay = 1;
  derivatives[n - 1] = t;
  for (int i = n - 2; i >= 0; --i) {
    const double rho = resistivity[i];
    const double lambdaH = lambda * thickness[i];
    const double m = decays[i];
    const double q = -m;
    const double s = 2 + m;
    const double d = rho * s + t * q;
    const double inverseD2 = 1 / (d * d);
    const double below = 4 * (1 + m) * rho * rho * inverseD2;
    for (int k = i + 1; k < n; ++k) derivatives[k] *= below;
    for (int k = n + i + 1; k < 2 * n - 1; ++k) derivatives[k] *= below;
    derivatives[i] = rho * q * (rho * rho * s + 2 * rho * t * q + t * t * s) * inverseD2;
    derivatives[n + i] = 4 * lambdaH * (1 + m) * rho * (rho * rho - t * t) * inverseD2;
    t = TransformThroughLayer(t, rho, m);
    decay *= 1 + m;
  }
  return {t, decay};
}

}  // namespace

void SampleResistivityTransforms(const LayeredEarth& earth, int count, const double* decays,
                                 TransformSample* samples) {
  const std::size_t layers = earth.resistivity.size();
  WithLayersFixed(layers, [&](auto fixed) {
    for (int j = 0; j < count; ++j, decays += layers - 1)
      samples[j] = SampleTransform<decltype(fixed)::value>(earth, decays);
  });
}

void SampleResistivityTransforms(const LayeredEarth& earth, const double* lambda, int count,
                                 const double* decays, double* derivatives, std::ptrdiff_t stride,
                                 TransformSample* samples) {
  const std::size_t layers = earth.resistivity.size();
  WithLayersFixed(layers, [&](auto fixed) {
    for (int j = 0; j < count; ++j, decays += layers - 1, derivatives += stride) {
      samples[j] = SampleTransformAndDerivatives<decltype(fixed)::value>(earth, lambda[j], decays,
                                                                         derivatives);
    }
  });
}
