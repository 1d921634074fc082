// One Hankel transform by a filter applied directly at one distance.
#pragma once

#include "HankelFilter.h"
#include "Units.h"

// (1/r) times the sum of f(b_i / r) weight_i: the integral over (0, inf) of
// f(lambda) J0(lambda r) d lambda with weights filter.j0, of f(lambda)
// J1(lambda r) d lambda with filter.j1, to the filter's accuracy.
//   Key's filter, j0, f = lambda e^(-lambda) -> 1/(1 + r^2)^(3/2) within 5e-12
//   at r = 0.01, 0.1, 1, 3.7, 10, 100 and 1000 m
template <typename Kernel>
double HankelFilterSum(const HankelFilter& filter, const double* weights, Metres r, Kernel f) {
  double sum = 0;
  for (int i = 0; i < filter.size; ++i) sum += weights[i] * f(filter.base[i] / r);
  return sum / r;
}
