// IEEE Std 80-2013 eqs. 80 to 94, in the order the standard derives them.
#include "MeshFactors.h"

#include <cmath>

#include "MathConstants.h"
#include "PortableMath.h"

namespace {

// a^b for a > 0, the same bits on every platform.
double PortablePower(double a, double b) { return PortableExp(b * PortableLog(a)); }

// n = na nb nc nd (eqs. 84 to 88). The grids recognised are rectangles, whose
// area is Lx Ly and whose farthest points are the ends of a diagonal, so
// nc = (Lx Ly / A)^(0.7 A / (Lx Ly)) and nd = Dm / sqrt(Lx^2 + Ly^2) are 1.
void EffectiveConductorCount(const RegularGrid& grid, MeshFactors& f) {
  const double area = grid.lengthX * grid.lengthY;
  const Metres perimeter = 2 * (grid.lengthX + grid.lengthY);
  f.na = 2 * GridConductorLength(grid) / perimeter;
  f.nb = std::sqrt(perimeter / (4 * std::sqrt(area)));
  f.nc = 1;
  f.nd = 1;
  f.n = f.na * f.nb * f.nc * f.nd;
}

double SpacingFactorKm(const RegularGrid& grid, const MeshFactors& f) {
  const Metres D = grid.spacing, h = grid.depth, d = grid.diameter;
  const double proximity =
      D * D / (16 * h * d) + (D + 2 * h) * (D + 2 * h) / (8 * D * d) - h / (4 * d);
  return (PortableLog(proximity) + f.kii / f.kh * PortableLog(8 / (kPi * (2 * f.n - 1)))) /
         (2 * kPi);
}

double SpacingFactorKs(const RegularGrid& grid, const MeshFactors& f) {
  const Metres D = grid.spacing, h = grid.depth;
  return (1 / (2 * h) + 1 / (D + h) + (1 - PortablePower(0.5, f.n - 2)) / D) / kPi;
}

}  // namespace

MeshFactors MeshFactorsOf(const RegularGrid& grid) {
  MeshFactors f;
  EffectiveConductorCount(grid, f);
  f.kii = grid.rodsOnPerimeter ? 1 : 1 / PortablePower(2 * f.n, 2 / f.n);
  f.kh = std::sqrt(1 + grid.depth / 1.0);
  f.km = SpacingFactorKm(grid, f);
  f.ki = 0.644 + 0.148 * f.n;
  f.ks = SpacingFactorKs(grid, f);
  const Metres lc = GridConductorLength(grid);
  const Metres lr = grid.rods * grid.rodLength;
  const Metres diagonal = std::sqrt(grid.lengthX * grid.lengthX + grid.lengthY * grid.lengthY);
  f.lm = grid.rodsOnPerimeter ? lc + (1.55 + 1.22 * grid.rodLength / diagonal) * lr : lc + lr;
  f.ls = 0.75 * lc + 0.85 * lr;
  return f;
}

Volts MeshVoltage(const MeshFactors& factors, OhmMetres rho, Amperes gridCurrent) {
  return rho * factors.km * factors.ki * gridCurrent / factors.lm;
}

Volts StepVoltage(const MeshFactors& factors, OhmMetres rho, Amperes gridCurrent) {
  return rho * factors.ks * factors.ki * gridCurrent / factors.ls;
}
