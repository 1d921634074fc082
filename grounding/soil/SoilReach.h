// The soils the point-source potential is computed within its accuracy. Key's
// filter loses about 7.7e-7 of a kernel's value at zero wavenumber, twice the
// half-space's resistivity, and where the half-space is many thousand times
// as resistive as a layer above it, that loss is no longer small beside the
// potential of the layers where the current flows: the figures would be
// wrong, so such a soil is refused rather than analysed.
#pragma once
#include <string>

#include "LayeredEarth.h"

// How many times as resistive as any layer above it the half-space may be.
constexpr double kMostHalfSpaceContrast = 1e4;

// "" for a soil within reach, else why not:
//   {{1, 1e5}, {2}}         -> "the half-space, 100000 ohm-m, is 100000 times as
//                               resistive as layer 1 above it; the analysis
//                               computes up to 10000 times"
//   {{1, 1e4}, {2}}         -> ""
//   {{1e9, 1e-3}, {2}}      -> "" (a conductive half-space is within reach)
std::string SoilBeyondReach(const LayeredEarth& soil);
