// The potential of a point current source buried in a horizontally layered
// soil, for a field point in any layer, as a Hankel transform:
//   V(r, z) = I / (4 pi) * integral over (0, inf) of K(lambda; z, zs) J0(lambda r) d lambda.
// K follows from the layers as a transmission line in depth (Sunde 1949,
// ch. 2; Koefoed 1979 for the surface source): each layer of resistivity rho
// and thickness t turns the admittance Y seen beyond it, in 1/(ohm-m), into
//   (Y + T / rho) / (1 + rho Y T),  T = tanh(lambda t),
// the soundings' step for the resistivity transform 1 / Y (LayerRecurrence.h),
// the insulating surface is Y = 0 and the half-space Y = 1 / rho_n. The source
// sees the admittances above and below it in parallel, K(zs; zs) = 2 / (Yup + Ydown),
// and K falls from the source's depth to the field point's by the factor
//   sech(lambda t) / (1 + rho Y T)
// over each piece of a layer crossed, Y the admittance seen beyond the piece.
//   uniform rho: K = rho (e^(-lambda |z - zs|) + e^(-lambda (z + zs)))
#pragma once

#include "LayeredEarth.h"

// K(lambda; z, zs) in ohm-m.
double LayeredKernel(const LayeredEarth& soil, double lambda, Metres z, Metres zs);

// K less its nearest images' part, rho_s (e^(-lambda |z - zs|) + e^(-lambda (z + zs)))
// with rho_s the source layer's resistivity: smooth in r wherever the points
// are off the interfaces. It tends to R0 = 2 (rho_n - rho_s) as lambda -> 0,
// a value a digital filter mostly loses (its J0 weights add up to 1 - 7.7e-7,
// an error of R0 7.7e-7 / r), so the filter is given the remainder less
// R0 e^(-lambda a), which vanishes at 0, and R0 / sqrt(r^2 + a^2), that
// part's transform, is added in closed form; a is twice the depth of the
// half-space's top.
double LayeredKernelRemainder(const LayeredEarth& soil, double lambda, Metres z, Metres zs);

// The remainder less R0 e^(-lambda a), for the filter.
double LayeredKernelRemainderForFilter(const LayeredEarth& soil, double lambda, Metres z,
                                       Metres zs);

// R0 / sqrt(r^2 + a^2), in ohm-m/m: what the filter is not given.
double RemainderAtZeroTransformed(const LayeredEarth& soil, Metres r, Metres zs);
