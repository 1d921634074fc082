// A digital linear filter for Hankel transforms of orders 0 and 1: the
// integral of f(lambda) J_nu(lambda r) d lambda over (0, inf) is approximated
// by (1/r) times the sum of f(base_i / r) weight_i. A filter is published
// data: it carries its name and where it was published, and each lives in a
// file of its own.
#pragma once

struct HankelFilter {
  int size;
  double logSpacing;      // ln(base_{i+1} / base_i), the same for every i
  const double* base;     // abscissae, ascending
  const double* j0;       // weights for J0
  const double* j1;       // weights for J1
  const char* name;       // short, as filter libraries list it
  const char* reference;  // the publication of the coefficients
};

// Key (2012), 201 points, abscissae 4.1e-6 .. 2.4e5; the forward model's
// default.
//   name "key_201_2012", reference "K. Key, Is the fast Hankel transform
//   faster than quadrature?, Geophysics 77(3), F21-F30, 2012"
// Kernels that vanish at both ends come out to a few 1e-12 relative over six
// decades of r:
//   lambda e^(-lambda) under J0 -> 1/(1 + r^2)^(3/2) within 5e-12 for r in 1e-2 .. 1e3
// A kernel that stays finite at lambda -> 0 loses the part below the first
// abscissa: the weights for J0 add up to 1 - 7.7e-7, not 1.
extern const HankelFilter kHankelFilterKey2012Points201;
