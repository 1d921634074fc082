// Many Hankel transforms of one kernel at once: the lagged convolution, with
// the kernel sampled once on a logarithmic wavenumber grid shared by every
// distance.
#pragma once
#include <vector>

#include <Eigen/Core>

#include "HankelFilter.h"
#include "Units.h"

struct HankelTerm {
  Metres distance;  // r > 0
  double coefficient;
};

// One output: the sum over its terms of
//   coefficient * integral over (0, inf) of f(lambda) lambda^order J_order(lambda r) d lambda,
// order 0 or 1.
struct HankelSum {
  int order;
  std::vector<HankelTerm> terms;
};

// Sums of Hankel transforms as one linear map from the kernel's samples on a
// grid to the sums: sum k = column k of the weights . f(wavenumbers).
//
// A distance r_m on the grid e^(m * logSpacing) metres takes the filter's
// samples b_i / r_m, which are grid wavenumbers shared with its neighbours
// (W. L. Anderson, "Numerical integration of related Hankel transforms of
// orders 0 and 1 by adaptive digital filtering", Geophysics 44(7), 1979).
// A distance between grid points takes the polynomial through the ten
// nearest grid distances of r^(order+1) times its transform, which varies
// smoothly with ln r. The grid is anchored at 1 m, not at the sums' distances,
// so a sum's weights depend on its own terms alone: its value is the same
// double whichever other sums share the grid.
//
// An order-0 sum whose coefficients add up to zero (every potential
// difference between two electrodes) is taken instead as the integral of its
// order-1 transform over r: F(r1) - F(r2) is the integral from r1 to r2 of
// -dF/dr = integral of f lambda J1(lambda r) d lambda. The filter carries
// the lambda J1 form to full accuracy even where f has much of its weight
// below the filter's first abscissa over r, which costs the J0 form up to
// 1e-2 of the result. A lone potential (an order-0 sum whose coefficients do
// not cancel) has no such integral; its wavenumbers below the filter's reach
// are taken by the trapezoidal rule on the abscissae continued 100 steps
// down.
//
// For f = e^(-lambda), each form within 1e-7 of its closed form for r from
// 1e-3 to 1e3 m:
//   order 1 at r                 -> r / (1 + r^2)^(3/2)
//   order 0, +1 at r, -1 at 2r   -> 1/sqrt(1 + r^2) - 1/sqrt(1 + 4 r^2)
//   order 0, +1 at r             -> 1/sqrt(1 + r^2)
// Sizes and sums of the grid:
//   order 0, +1 at 1 m and -1 at 2 m: 215 grid wavenumbers
//   f = 1, order 0, +1 at 10 m: 310 grid wavenumbers, weights adding up to
//     0.1 (1/r) within 2e-12
class HankelLaggedConvolution {
 public:
  HankelLaggedConvolution(const HankelFilter& filter, const std::vector<HankelSum>& sums);

  // Ascending, in 1/m.
  const std::vector<double>& Wavenumbers() const { return wavenumbers_; }
  // wavenumbers x sums, a column per sum.
  const Eigen::MatrixXd& Weights() const { return weights_; }

 private:
  std::vector<double> wavenumbers_;
  Eigen::MatrixXd weights_;
};
