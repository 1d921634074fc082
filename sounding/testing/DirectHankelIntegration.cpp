// Gauss-Legendre quadrature of Hankel integrals, interval by interval.
#include "DirectHankelIntegration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "MathConstants.h"

namespace {

constexpr int kPoints = 20;

struct GaussLegendreRule {
  std::array<double, kPoints> node, weight;  // on (-1, 1)
};

// Nodes by Newton's method on the Legendre polynomial P_20.
GaussLegendreRule MakeGaussLegendreRule() {
  GaussLegendreRule rule;
  for (int i = 0; i < kPoints; ++i) {
    double x = std::cos(kPi * (i + 0.75) / (kPoints + 0.5));
    double derivative = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1, p1 = x;
      for (int k = 2; k <= kPoints; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = kPoints * (x * p1 - p0) / (x * x - 1);
      const double step = p1 / derivative;
      x -= step;
      if (std::abs(step) < 1e-16) break;
    }
    rule.node[i] = x;
    rule.weight[i] = 2 / ((1 - x * x) * derivative * derivative);
  }
  return rule;
}

double IntegrateInterval(const GaussLegendreRule& rule, const std::function<double(double)>& g,
                         double a, double b) {
  const double half = (b - a) / 2, middle = (a + b) / 2;
  double sum = 0;
  for (int i = 0; i < kPoints; ++i) sum += rule.weight[i] * g(middle + half * rule.node[i]);
  return sum * half;
}

}  // namespace

double IntegrateHankel(const std::function<double(double)>& f, double r, int order,
                       double lambdaMax) {
  static const GaussLegendreRule rule = MakeGaussLegendreRule();
  const auto integrand = [&](double lambda) {
    return order == 0 ? f(lambda) * std::cyl_bessel_j(0.0, lambda * r)
                      : f(lambda) * lambda * std::cyl_bessel_j(1.0, lambda * r);
  };
  const double halfPeriod = kPi / r;
  double a = 0, b = 1e-16 / r;
  double sum = 0;
  while (a < lambdaMax) {
    sum += IntegrateInterval(rule, integrand, a, b);
    a = b;
    b = a + std::min(a, halfPeriod);
  }
  return sum;
}

double ReferenceResistivityTransform(const LayeredEarth& earth, double lambda) {
  const size_t n = earth.resistivity.size();
  double t = earth.resistivity[n - 1];
  for (size_t i = n - 1; i-- > 0;) {
    const double rho = earth.resistivity[i];
    const double th = std::tanh(lambda * earth.thickness[i]);
    t = (t + rho * th) / (1 + t * th / rho);
  }
  return t;
}

double IntegrateApparentResistivity(const LayeredEarth& earth, const Electrodes& layout) {
  const double rho1 = earth.resistivity[0];
  const double h1 = earth.thickness.empty() ? 1 : earth.thickness[0];
  const auto remainder = [&](double lambda) {
    return ReferenceResistivityTransform(earth, lambda) - rho1;
  };
  const double lambdaMax = 20 / h1;  // e^(-2 lambda h1) below 5e-18
  // The potential at x of a unit current at xS (up to I / 2 pi), or for an
  // ideal layout its field -dV/dx; a remote electrode adds nothing. Each is
  // returned with its value over a homogeneous earth of 1 ohm-m.
  struct Pair {
    double earth, homogeneous;
  };
  const auto response = [&](double xS, double x, bool field) -> Pair {
    if (std::isinf(xS) || std::isinf(x)) return {0, 0};
    const double r = std::abs(x - xS);
    if (!field) return {rho1 / r + IntegrateHankel(remainder, r, 0, lambdaMax), 1 / r};
    const double side = x > xS ? 1 : -1;
    return {side * (rho1 / (r * r) + IntegrateHankel(remainder, r, 1, lambdaMax)),
            side / (r * r)};
  };
  const bool ideal = layout.idealLimit;
  Pair total{0, 0};
  const auto add = [&](double sign, Pair p) {
    total.earth += sign * p.earth;
    total.homogeneous += sign * p.homogeneous;
  };
  add(1, response(layout.xA, layout.xM, ideal));
  add(-1, response(layout.xB, layout.xM, ideal));
  if (!ideal) {
    add(-1, response(layout.xA, layout.xN, false));
    add(1, response(layout.xB, layout.xN, false));
  }
  return total.earth / total.homogeneous;
}
