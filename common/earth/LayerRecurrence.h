// Koefoed's recurrence for a horizontally layered earth, one layer at a
// time: the one step the soundings' resistivity transform and the grounding
// kernel's admittances both take.
#pragma once

#include "Units.h"

// The resistivity transform at the top of a layer of resistivity rho and
// thickness h, in ohm-m, from the transform T beyond it and the layer's decay
// m = e^(-2 lambda h) - 1 at wavenumber lambda:
//   T' = rho (T s - rho m) / (rho s - T m),  s = 2 + m,
// Koefoed's T' = (T + rho t) / (1 + T t / rho) with t = tanh(lambda h) =
// -m / s, written so that every product is positive, with m in (-1, 0]: thin
// and thick layers and contrasts of 1:10^4 neither overflow nor cancel
// (O. Koefoed, "Geosounding principles 1", Elsevier, 1979). The admittance
// Y = 1 / T, in 1/(ohm-m), takes the same step with 1 / rho for rho.
//   T = 10, rho = 100, m = e^-1 - 1 -> 53.72881500088516
//   m = 0 (no thickness) -> T;  m = -1 (a thick layer) -> rho (each to an ulp or two)
inline double TransformThroughLayer(double beyond, double rho, double decay) {
  const double s = 2 + decay;
  return rho * (beyond * s - rho * decay) / (rho * s - beyond * decay);
}

// The resistivity transform at the surface of n layers, in ohm-m, from the
// half-space up, with the decays m_i of the n - 1 layers above it.
//   {100, 10} ohm-m, m = {e^-1 - 1} -> 53.72881500088516
inline double SurfaceTransform(const OhmMetres* resistivity, int n, const double* decays) {
  double transform = resistivity[n - 1];
  for (int i = n - 2; i >= 0; --i)
    transform = TransformThroughLayer(transform, resistivity[i], decays[i]);
  return transform;
}
