// The touch voltage's colour scale beside the map: one box of equal height
// per band, from the lowest at the bottom, each edge labelled with its
// voltage and its share of the GPR, the tolerable touch voltages marked and
// named. Equal boxes keep every label a box apart, however close the
// voltages of neighbouring edges.
#pragma once
#include <string>

#include "TouchBands.h"

constexpr double kScaleBoxHeight = 22;  // pixels: room for a label at each edge

// The scale's height in pixels.
inline double TouchScaleHeight(const TouchBands& bands) { return bands.Count() * kScaleBoxHeight; }

// The scale with its top left corner at (left, top).
void AppendTouchScale(double left, double top, const TouchBands& bands, Volts gpr,
                      std::string& svg);
