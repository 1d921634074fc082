// The resistivity transform of a horizontally layered earth, and its
// derivatives with respect to the logarithms of the layer parameters.
#pragma once
#include <cstddef>

#include "LayeredEarth.h"

// T(lambda) in ohm-m for a wavenumber lambda in 1/m, from the layers' decays
// at lambda (see SampleLayerDecays). A point current I on the surface raises
// the potential at distance r by
//   V(r) = I / (2 pi) * integral over (0, inf) of T(lambda) J0(lambda r) d lambda.
// T goes from rho_n at lambda -> 0 to rho_1 as lambda -> inf.
//   {{100}, {}}, any lambda            -> 100
//   {{100, 10}, {2.5}}, lambda = 0.01  -> 12.47 (mostly the half-space)
//   {{100, 10}, {2.5}}, lambda = 10    -> 100 (the top layer alone)
// Koefoed's recurrence in tanh form, from the half-space up:
//   T_n = rho_n,  T_i = (T_{i+1} + rho_i t_i) / (1 + T_{i+1} t_i / rho_i),
//   t_i = tanh(lambda h_i)
// (O. Koefoed, "Geosounding principles 1", Elsevier, 1979), each step
// TransformThroughLayer and the whole SurfaceTransform (LayerRecurrence.h),
// which the grounding kernel shares. Every T_i lies between the smallest and
// the largest resistivity, and t_i is taken from e^(-2 lambda h_i) - 1 with
// all terms of one sign, so thin and thick layers and contrasts of 1:10^4
// neither overflow nor cancel.
struct TransformSample {
  double transform;   // T(lambda), ohm-m
  double depthDecay;  // e^(-2 lambda D), D the depth to the half-space
};

// m_i = e^(-2 lambda_j h_i) - 1 for the layers above the half-space at each
// of `count` wavenumbers lambda_j, written to decays[j (n-1) + i]: the
// exponentials of the recurrence, most of a sample's cost. They depend on
// the thicknesses alone, so a sample and its derivatives, or earths that
// differ only in resistivity, share them.
//   {{100, 10}, {2.5}}, lambda = {0.2}  -> {e^-1 - 1} = {-0.6321205588285577}
void SampleLayerDecays(const LayeredEarth& earth, const double* lambda, int count, double* decays);

// T at each of `count` wavenumbers from the layers' decays there, laid out
// as SampleLayerDecays writes them, into samples[j]: one call for a grid.
void SampleResistivityTransforms(const LayeredEarth& earth, int count, const double* decays,
                                 TransformSample* samples);

// The same, with dT/d ln rho_1 .. dT/d ln rho_n, dT/d ln h_1 .. dT/d ln h_(n-1)
// (ohm-m each) at wavenumber lambda_j written to derivatives[j stride + 0 ..
// 2n-2]. The recurrence is differentiated step by step, carrying the
// derivatives with respect to the layers below.
void SampleResistivityTransforms(const LayeredEarth& earth, const double* lambda, int count,
                                 const double* decays, double* derivatives,
                                 std::ptrdiff_t stride, TransformSample* samples);
