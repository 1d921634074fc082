#include "SurfacePotential.h"

Volts SurfacePotential::At(SurfacePoint p) const {
  return coupling_.AtSurface(p.x, p.y, currents_);
}

Volts SurfacePotential::At(SurfacePoint p, const std::vector<int>& which) const {
  return coupling_.AtSurface(p.x, p.y, currents_, which);
}
