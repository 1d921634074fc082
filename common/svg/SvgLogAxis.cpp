// Logarithmic axes from whole decades to whole decades or their multiples.
#include "SvgLogAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PortableMath.h"

namespace {

// Values this close to a decade still get room beyond it, so that a marker
// is never cut by the frame.
constexpr double kMarginDecades = 0.02;
constexpr double kLabelPitchPixels = 40;
constexpr double kMinorTickDecadePixels = 50;
constexpr double kMinorLabelDecadePixels = 150;
constexpr double kEndLabelPixels = 20;  // beyond the last decade's label
// A multiple of a decade this close above a whole number still counts as it.
constexpr double kWholeMultipleSlack = 1e-9;
// Label every decade, or every 2nd, 3rd, 5th, ...
constexpr int kLabelSteps[] = {1, 2, 3, 5, 10, 20, 50, 100};

int LabelStep(double pixelsPerDecade) {
  for (int step : kLabelSteps) {
    if (step * pixelsPerDecade >= kLabelPitchPixels) return step;
  }
  return static_cast<int>(std::ceil(kLabelPitchPixels / pixelsPerDecade));
}

// The axis from 10^low to endMultiple x 10^high over lengthPixels.
LogAxis AxisBetween(int low, int high, int endMultiple, double lengthPixels) {
  LogAxis axis = {low, high, 1, false, false, low < -2 || high > 4, endMultiple, false};
  const double pixelsPerDecade = lengthPixels / AxisDecades(axis);
  axis.labelStep = LabelStep(pixelsPerDecade);
  axis.minorTicks = pixelsPerDecade >= kMinorTickDecadePixels;
  axis.minorLabels = pixelsPerDecade >= kMinorLabelDecadePixels && !axis.powerLabels;
  const bool labelledByMinor = axis.minorLabels && (endMultiple == 2 || endMultiple == 5);
  axis.endLabel = endMultiple > 1 && !axis.powerLabels && !labelledByMinor &&
                  PortableLog10(endMultiple) * pixelsPerDecade >= kEndLabelPixels;
  return axis;
}

}  // namespace

bool Plottable(double value) {
  return value > 0 && value <= std::numeric_limits<double>::max();
}

void PositiveRange::Include(double value) {
  if (!Plottable(value)) return;
  if (smallest == 0 || value < smallest) smallest = value;
  if (value > largest) largest = value;
}

LogAxis LogAxisCovering(const PositiveRange& range, double lengthPixels) {
  int low = 0, high = 1;
  if (range.largest > 0) {
    low = static_cast<int>(std::floor(PortableLog10(range.smallest) - kMarginDecades));
    high = static_cast<int>(std::ceil(PortableLog10(range.largest) + kMarginDecades));
  }
  return AxisBetween(low, high, 1, lengthPixels);
}

LogAxis LogAxisEndingNear(const PositiveRange& range, double end, double lengthPixels) {
  if (!Plottable(end)) return LogAxisCovering(range, lengthPixels);
  PositiveRange held = range;
  held.Include(end);
  const int low = static_cast<int>(std::floor(PortableLog10(held.smallest) - kMarginDecades));
  double top = PortableLog10(end);
  if (range.largest > 0) top = std::max(top, PortableLog10(range.largest) + kMarginDecades);
  int high = static_cast<int>(std::floor(top));
  const double multiple = PortableExp((top - high) * PortableLog(10));
  int endMultiple = std::max(1, static_cast<int>(std::ceil(multiple - kWholeMultipleSlack)));
  if (endMultiple == 10) {
    ++high;
    endMultiple = 1;
  }
  return AxisBetween(low, high, endMultiple, lengthPixels);
}

double AxisDecades(const LogAxis& axis) {
  const int decades = axis.highDecade - axis.lowDecade;
  return axis.endMultiple > 1 ? decades + PortableLog10(axis.endMultiple) : decades;
}

double AxisFraction(const LogAxis& axis, double value) {
  return (PortableLog10(value) - axis.lowDecade) / AxisDecades(axis);
}
