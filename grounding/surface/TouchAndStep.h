// The largest touch and step voltages on the surface (IEEE Std 80 sec. 8.3):
// touch = GPR - V(p) for p in the touch area, step = |V(p) - V(q)| for p and q
// 1 m apart. Each is located on the sampled grid first, then refined around
// the best sample by finer searches.
#pragma once
#include <functional>
#include <vector>

#include "Polygon.h"
#include "SurfacePotential.h"

struct MaximumTouch {
  Volts touch;
  SurfacePoint at;
};

struct MaximumStep {
  Volts step;
  SurfacePoint from;  // the higher potential
  SurfacePoint to;
};

// Over the samples inside the polygon (and its corners), refined within it on
// 21 x 21 points across two sample spacings, then across a tenth of that.
MaximumTouch FindMaximumTouch(const SurfacePotential& potential, const SurfaceSamples& samples,
                              const std::vector<SurfacePoint>& area, Volts gpr);

// The same over the places of the polygon where `counts` holds; touch -1
// when no sample or corner there does.
MaximumTouch FindMaximumTouch(const SurfacePotential& potential, const SurfaceSamples& samples,
                              const std::vector<SurfacePoint>& area, Volts gpr,
                              const std::function<bool(SurfacePoint)>& counts);

// Pairs of points 1 m apart with both in the sampled rectangle: first from
// every sample in eight directions with the far end interpolated between
// samples; then from each of the six best (2 m apart or more) a compass
// search of the middle and the direction with exact potentials, its moves
// from 0.25 m halved down to 4 mm, within 1.5 m of where it started and a
// bounded number of moves at each size, so that it ends whatever the potentials.
MaximumStep FindMaximumStep(const SurfacePotential& potential, const SurfaceSamples& samples);

// The same over the pairs for whose feet `counts` holds; step -1 when none does.
MaximumStep FindMaximumStep(const SurfacePotential& potential, const SurfaceSamples& samples,
                            const std::function<bool(SurfacePoint, SurfacePoint)>& counts);
