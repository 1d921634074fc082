// The potential on the surface sampled on a regular grid of points, the far
// segments' part interpolated over tiles and blocks of samples (FarField.h).
#pragma once

#include "SurfacePotential.h"

// The rectangle sampled every `spacing` metres or a little less, its edges
// included, on all cores. The samples go in tiles of 16 x 16; the segments
// within 10 m of a tile (beyond its own half-diagonal) are added at every
// sample, while the potential of the farther ones, smooth over the tile, is
// computed on 5 x 5 points across it and interpolated by polynomials of
// degree four in x and y. Tiles go in blocks of 4 x 4, over which the
// potential of the segments more than 40 m away is interpolated likewise
// from 7 x 7 points. Over larger sites, blocks of 4 x 4 blocks do the same
// for the segments more than 160 m away, and blocks of those for the ones
// more than 640 m away, and so on, each level passing its interpolant down,
// so that no sample waits on a sum over all the segments. Within 1e-4 of the
// GPR on the Annex H grids, and of the largest potential over a site 600 m
// across.
//   west 0, east 1.2, spacing 0.5 -> 4 columns 0.4 m apart
SurfaceSamples SampleSurface(const SurfacePotential& potential, const SurfaceRectangle& area,
                             Metres spacing);

// The samples SampleSurface takes over the rectangle, counted in floating
// point so that no area overflows the count, for refusing an area too large
// before any is taken.
//   west 0, east 1.2, south 0, north 1, spacing 0.5 -> 4 x 3 = 12
double SampleCount(const SurfaceRectangle& area, Metres spacing);
