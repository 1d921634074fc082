// The potential of a point current source in a uniform or two-layer soil as
// a sum of images: a current I at depth zs makes, at a point at depth z a
// horizontal distance r away,
//   V = I / (4 pi) * sum of weight / sqrt(r^2 + (z - (depthSign zs + depthOffset))^2),
// each image a point source of `weight` ohm-m at depth depthSign zs + depthOffset.
// The surface is insulating: a source in a uniform soil of rho has the images
// {rho, +1, 0} (itself) and {rho, -1, 0} (its mirror above the surface). In two
// layers, rho1 over rho2 with the interface at depth h and k = (rho2 - rho1) /
// (rho2 + rho1), the series of Tagg (1964) and Sunde (1949, ch. 2), with the
// images of n >= 1 reflections weighted by k^n:
//   source and field in the top layer: rho1 at zs, -zs; then rho1 k^n at
//     -zs + 2nh, zs + 2nh, zs - 2nh, -zs - 2nh;
//   source in the top, field in the bottom: rho1 (1 + k) k^n at zs - 2nh and
//     -zs - 2nh (n >= 0); the reverse mirrors this (reciprocity);
//   both in the bottom: rho2 at zs; -k rho2 at -zs + 2h; (1 - k^2) rho2 k^n at
//     -zs - 2nh (n >= 0).
#pragma once
#include <vector>

#include "LayeredEarth.h"

struct PointImage {
  OhmMetres weight;
  double depthSign;  // +1 or -1
  Metres depthOffset;
};

// The images of a source in sourceLayer seen from fieldLayer, for soils of one
// or two layers; the series stops where k^n falls below 1e-7, after
// ln(1e-7) / ln|k| reflections (SeriesReflections).
//   {{100}, {}}, layers 0, 0 -> {100, +1, 0}, {100, -1, 0}
std::vector<PointImage> PointImages(const LayeredEarth& soil, int sourceLayer, int fieldLayer);

// The reflection coefficient (rho_to - rho_from) / (rho_to + rho_from) of an
// interface for a source on the `from` side, in a form that neither overflows
// nor loses its sign for any positive resistivities.
//   (300, 100) -> -0.5 (within rounding)
double ReflectionCoefficient(OhmMetres from, OhmMetres to);

// A source itself and its mirror above the surface in its layer's resistivity:
// the part of the potential that is singular at the source, for any soil.
//   100 -> {100, +1, 0}, {100, -1, 0}
std::vector<PointImage> NearestImages(OhmMetres sourceResistivity);

// 1 + ReflectionCoefficient(from, to), 2 rho_to / (rho_to + rho_from): how
// much of a source's potential passes an interface.
//   (300, 100) -> 0.5
double Transmission(OhmMetres from, OhmMetres to);

// What a field point in fieldLayer sees beyond the nearest images
// (NearestImages of the source layer i, rho_i at zs and -zs) from the first
// reflection in each interface and the passage through those between, for
// any number of layers: the part of the potential that is nearly singular
// when the source or the field point lies close to an interface, and that no
// table on a fixed spacing can hold. With K and 1 + K the reflection and
// transmission of an interface for a wave crossing or meeting it, P(a, b)
// the product of the 1 + K from layer a to layer b (1 within a layer), and
// d_m the depth of interface m, between layers m and m + 1:
//   the source passed to the field's layer, rho_i P(i, j) at zs;
//   its mirror, rho_i P(i, j) at -zs where either lies in the top layer (the
//     surface reflects it whole), none elsewhere;
//   for each interface below both, rho_i P(i, m) K_m P(m, j) at 2 d_m - zs,
//     and for a field point in the top layer the same at zs - 2 d_m (its
//     mirror in the surface);
//   for each interface above both, the same upwards at 2 d_m - zs.
// In two layers these are the series' own first images: the rest of the
// series lies at least a layer's thickness from the field point. In the
// wavenumber domain they are the slowest decaying terms of the kernel but
// for the reflections within a layer, which lie at least its thickness away.
//   {{300, 100}, {2}}, layers 0, 0 -> {-150, -1, 4}, {-150, +1, -4}
std::vector<PointImage> InterfaceImages(const LayeredEarth& soil, int sourceLayer, int fieldLayer);

// The images less the nearest ones and the interfaces' (NearestImages of the
// source layer's resistivity, InterfaceImages): what is left of the potential
// once its singular and nearly singular parts are taken away, smooth on the
// scale of a layer's thickness. An image at the place of one taken away
// cancels it.
//   {{100}, {}} -> {}
std::vector<PointImage> ImagesBeyondNearest(const LayeredEarth& soil, int sourceLayer,
                                            int fieldLayer);

// Whether a soil is two layers whose series converges in at most 100
// reflections, ln(1e-7) / ln|k| (80 for 1:10, 806 for 1:100, without bound
// as |k| tends to 1): a contrast up to about 1:12.4. Beyond, the series costs
// more than the Hankel transform of the same soil.
//   {{300, 100}, {2}} -> true (23.25 reflections)
bool SeriesIsShort(const LayeredEarth& soil);

// The sum of weight / distance for a source at depth zs and a field point at
// depth z a horizontal distance r away, in ohm-m/m.
double SumOfImages(const std::vector<PointImage>& images, Metres r, Metres z, Metres zs);
