// The potential of a point current source in a layered soil, in volts per
// ampere: by the images for one or two layers, by the Hankel transform of the
// layered kernel (Key's 201-point filter) beyond. The reference the tables and
// the tests are held to.
#pragma once

#include "LayeredEarth.h"

// Source at depth zs, field point at depth z a horizontal distance r away
// (not both at the same point).
//   {{100}, {}}, r = 10, z = zs = 0 -> 100 / (2 pi 10) = 1.5915494309189535
double PointSourcePotential(const LayeredEarth& soil, Metres r, Metres z, Metres zs);

// For three or more layers: the layered kernel's remainder (LayeredKernel::Remainder)
// transformed at r >= 1 mm (closer, at 1 mm: it is flat there), in ohm-m/m.
double HankelRemainder(const LayeredEarth& soil, Metres r, Metres z, Metres zs);
