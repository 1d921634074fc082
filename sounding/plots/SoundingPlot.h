// The picture a person checks first after fitting a sounding, as SVG: the
// apparent resistivities and the fitted curve against spacing on log-log
// axes, the layer model as a step profile of resistivity against depth, a
// table of the layers, and the RMS misfit in the title.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "LayeredEarth.h"
#include "Units.h"

// The range of models about one layer, shaded behind the fitted profile:
// resistivities lowRho .. highRho over the layer's depths, from its top's
// shallowest (the bottom of the layer above) to its bottom's deepest, and
// between its resistivities and the next layer's over the depths its bottom
// may take. An end not known (not determined, or running to the fit's
// bound) is 0 for a low end and infinity for a high one: the shading runs
// to the panel's edge there, as it does where an end lies beyond the axis.
//   a fitted {{180, 35}, {2.4}} with ranges {150, 220, 2, 3} and
//   {0, infinity, 0, 0}: 150 .. 220 ohm-m from the top down to 3 m, and
//   from 2 m the panel's whole width, down to 3 m and (the half-space) on
//   to the bottom
struct LayerRange {
  OhmMetres lowRho, highRho;
  Metres shallowestBottom, deepestBottom;  // the half-space's are not read
};

// Everything in metres and ohm-m; the plot converts when it shows feet.
// Readings or curve points whose values are not positive and finite are left
// out (a log axis has no place for them).
struct SoundingPlot {
  std::string title;        // e.g. the sheet's title or file name, any bytes
  std::string titleEnd;     // what follows the title, never shortened: ", wenner array"
  bool feet = false;        // show ft and ohm-ft instead of m and ohm-m
  std::string spacingName;  // the spacing's symbol on the axis: "a", "AB/2"
  std::vector<Metres> spacing;         // per reading
  std::vector<OhmMetres> observed;     // apparent resistivity per reading
  std::vector<Metres> curveSpacing;    // the fitted model's response, densely
  std::vector<OhmMetres> curveRho;     // sampled, in order of spacing
  LayeredEarth model;                  // the fitted layers
  double rmsPercent = 0;               // NaN leaves the RMS out of the title
  // Where the depth axis ends, when positive: at the first whole multiple
  // of a decade (1, 2, .. 9 times 10^k) at or beyond it and just beyond the
  // deepest layer's top; otherwise the spacings decide, in whole decades.
  Metres depthAxisEnd = 0;
  // One per layer, top down, shaded with a note beside the panel that says
  // what the shading is; none when empty or of another size.
  std::vector<LayerRange> ranges;
};

// A title and its end longer than this many characters together are
// shortened, the title (never its end) ending in an ellipsis, so that the
// line never runs off the picture and still says what it shows.
constexpr std::size_t kLongestPlotTitle = 80;

// A complete SVG document of 1000 x 500 pixels in plain ASCII, the same
// bytes on every platform.
//   title "Station 4", Wenner readings 1 .. 64 m of 95 .. 32 ohm-m, a
//   two-layer model {{100, 30}, {2.5}}, RMS 1.2 %:
//     title "Station 4 &#8212; RMS 1.20 %"; spacing 0.1 .. 100 m; apparent
//     resistivity 10 .. 100 ohm-m, labelled at 10, 20, 50, 100; the model's
//     resistivity 10 .. 1000 ohm-m against depth 0.1 .. 100 m, the
//     half-space down to the bottom; the table rows 1 | 100 | 2.5 | 0 and
//     2 | 30 | infinity | 2.5
//   the same with depthAxisEnd 61: depth 0.1 .. 70 m, labelled at 70
//   the same with feet = true: spacing and depth in ft, resistivity in ohm-ft
std::string SoundingPlotSvg(const SoundingPlot& plot);
