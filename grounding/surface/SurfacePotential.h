// The potential on the surface of the soil raised by the leakage currents of
// the segments, and the form of its samples on a regular grid of points
// (SurfaceSampling.h takes them).
#pragma once
#include <vector>

#include "ElectricUnits.h"
#include "GroundConductor.h"
#include "SegmentCoupling.h"

// The potential at (x, y) on the surface: each segment's current times its
// coupling to the point, added in the segments' order.
class SurfacePotential {
 public:
  SurfacePotential(const SegmentCoupling& coupling, const std::vector<Amperes>& currents)
      : coupling_(coupling), currents_(currents) {}

  Volts At(SurfacePoint p) const;

  // The part raised by the segments listed in `which`.
  Volts At(SurfacePoint p, const std::vector<int>& which) const;

  const SegmentCoupling& Coupling() const { return coupling_; }

 private:
  const SegmentCoupling& coupling_;
  const std::vector<Amperes>& currents_;
};

// Potentials at the points (west + i spacingX, south + j spacingY), i < columns,
// j < rows, stored row by row from the south.
struct SurfaceSamples {
  SurfacePoint origin;  // the south-west corner
  Metres spacingX;
  Metres spacingY;
  int columns;
  int rows;
  std::vector<Volts> potential;

  SurfacePoint PointAt(int column, int row) const {
    return {origin.x + column * spacingX, origin.y + row * spacingY};
  }
  Volts At(int column, int row) const {
    return potential[static_cast<size_t>(row) * columns + column];
  }
};

// A rectangle across the surface.
struct SurfaceRectangle {
  Metres west, south, east, north;
};
