// One plot panel with logarithmic axes in SVG: frame, gridlines, ticks, decade
// labels and axis titles, and where a pair of values lands inside it.
#pragma once
#include <string>
#include <string_view>

#include "SvgLogAxis.h"

// A rectangle in pixels, y downwards as in SVG.
struct PixelBox {
  double left, top, width, height;
};

struct LogPanel {
  PixelBox box;
  LogAxis x;            // along the bottom edge, growing to the right
  LogAxis y;            // along the left edge
  bool yGrowsDownward;  // depth; otherwise y grows upwards
};

// The panel whose axes hold the two ranges.
//   box {80, 70, 460, 350}, x 1 .. 100 m, y 30 .. 300 ohm-m, upwards:
//   x axis 0.1 .. 1000, y axis 10 .. 1000; 10 ohm-m lies at the bottom edge
LogPanel LogPanelCovering(PixelBox box, const PositiveRange& x, const PositiveRange& y,
                          bool yGrowsDownward);

// Pixel coordinates of plottable values.
double PanelX(const LogPanel& panel, double x);
double PanelY(const LogPanel& panel, double y);

// Appends the panel's grid, frame, ticks and labels, and the axis titles,
// which are SVG markup (text already escaped).
void AppendPanelAxes(const LogPanel& panel, std::string_view xTitle, std::string_view yTitle,
                     std::string& svg);
