// Logarithmic plot panels in SVG.
#include "SvgLogPanel.h"

#include <vector>

#include "PortableMath.h"
#include "SvgElements.h"
#include "SvgNumber.h"

namespace {

constexpr double kDecadeTickPixels = 5;
constexpr double kMinorTickPixels = 3;
constexpr double kLabelGapPixels = 7;            // between the frame and a label
constexpr double kXTitleBelowFramePixels = 40;   // baseline of the x axis title
constexpr double kYTitleLeftOfFramePixels = 50;  // baseline of the rotated y title

// The multiples of the decade k decades from the axis's start that lie
// before its end, up to `most`.
int LastMultipleWithin(const LogAxis& axis, int k, int most) {
  const bool lastDecade = k == axis.highDecade - axis.lowDecade;
  return lastDecade ? axis.endMultiple - 1 : most;
}

// Positions along an axis, 0 at its start and 1 at its end, of its decades
// and, when they fit, of the multiples 2..9 of each; an end between decades
// is the frame, not a tick.
std::vector<double> DecadeFractions(const LogAxis& axis) {
  std::vector<double> fractions;
  const double decades = AxisDecades(axis);
  for (int k = 0; k <= axis.highDecade - axis.lowDecade; ++k) fractions.push_back(k / decades);
  return fractions;
}

std::vector<double> MinorFractions(const LogAxis& axis) {
  std::vector<double> fractions;
  if (!axis.minorTicks) return fractions;
  const double decades = AxisDecades(axis);
  for (int k = 0; k <= axis.highDecade - axis.lowDecade; ++k) {
    for (int multiple = 2; multiple <= LastMultipleWithin(axis, k, 9); ++multiple) {
      fractions.push_back((k + PortableLog10(multiple)) / decades);
    }
  }
  return fractions;
}

double XAt(const LogPanel& panel, double fraction) {
  return panel.box.left + fraction * panel.box.width;
}

double YAt(const LogPanel& panel, double fraction) {
  const double offset = fraction * panel.box.height;
  return panel.yGrowsDownward ? panel.box.top + offset : panel.box.top + panel.box.height - offset;
}

// Lines right across the panel at the given fractions of both axes.
void AppendGridPath(const LogPanel& panel, const std::vector<double>& xFractions,
                    const std::vector<double>& yFractions, std::string_view style,
                    std::string& svg) {
  const PixelBox& box = panel.box;
  svg += "<path d=\"";
  for (double fraction : xFractions) {
    svg += 'M';
    AppendPoint(XAt(panel, fraction), box.top, svg);
    svg += 'v';
    AppendCoordinate(box.height, svg);
  }
  for (double fraction : yFractions) {
    svg += 'M';
    AppendPoint(box.left, YAt(panel, fraction), svg);
    svg += 'h';
    AppendCoordinate(box.width, svg);
  }
  svg += "\" ";
  svg += style;
  svg += "/>\n";
}

// Short marks outside the frame, below the x axis and left of the y axis.
void AppendTicks(const LogPanel& panel, const std::vector<double>& xFractions,
                 const std::vector<double>& yFractions, double length, std::string& svg) {
  const PixelBox& box = panel.box;
  for (double fraction : xFractions) {
    svg += 'M';
    AppendPoint(XAt(panel, fraction), box.top + box.height, svg);
    svg += 'v';
    AppendCoordinate(length, svg);
  }
  for (double fraction : yFractions) {
    svg += 'M';
    AppendPoint(box.left, YAt(panel, fraction), svg);
    svg += 'h';
    AppendCoordinate(-length, svg);
  }
}

// A label on an axis: multiple x 10^decade, at a fraction of its length.
struct AxisLabel {
  double fraction;
  int multiple;  // 1, or 2 or 5 between the decades
  int decade;
};

std::vector<AxisLabel> AxisLabels(const LogAxis& axis) {
  std::vector<AxisLabel> labels;
  const double decades = AxisDecades(axis);
  for (int k = 0; k <= axis.highDecade - axis.lowDecade; ++k) {
    const int decade = axis.lowDecade + k;
    if (decade % axis.labelStep == 0) labels.push_back({k / decades, 1, decade});
    if (!axis.minorLabels) continue;
    for (int multiple : {2, 5}) {
      if (multiple <= LastMultipleWithin(axis, k, 9) + 1)
        labels.push_back({(k + PortableLog10(multiple)) / decades, multiple, decade});
    }
  }
  if (axis.endLabel) labels.push_back({1, axis.endMultiple, axis.highDecade});
  return labels;
}

// The label as "0.02", "1", "5000", or as 10 with a raised exponent.
void AppendLabelText(const AxisLabel& label, bool asPower, std::string& svg) {
  if (asPower) {
    svg += "10<tspan dy=\"-5\" font-size=\"9\">";
    if (label.decade < 0) svg += "&#8722;";  // a true minus sign
    svg += std::to_string(label.decade < 0 ? -label.decade : label.decade);
    svg += "</tspan>";
  } else if (label.decade >= 0) {
    svg += static_cast<char>('0' + label.multiple);
    svg.append(label.decade, '0');
  } else {
    svg += "0.";
    svg.append(-label.decade - 1, '0');
    svg += static_cast<char>('0' + label.multiple);
  }
}

// Centred under the x axis, right-aligned left of the y axis.
void AppendAxisLabels(const LogPanel& panel, std::string& svg) {
  const PixelBox& box = panel.box;
  for (const AxisLabel& label : AxisLabels(panel.x)) {
    AppendTextStart(XAt(panel, label.fraction), box.top + box.height + kLabelGapPixels + 10,
                    " text-anchor=\"middle\"", svg);
    AppendLabelText(label, panel.x.powerLabels, svg);
    svg += "</text>\n";
  }
  for (const AxisLabel& label : AxisLabels(panel.y)) {
    AppendTextStart(box.left - kLabelGapPixels, YAt(panel, label.fraction) + 4,
                    " text-anchor=\"end\"", svg);
    AppendLabelText(label, panel.y.powerLabels, svg);
    svg += "</text>\n";
  }
}

void AppendAxisTitles(const LogPanel& panel, std::string_view xTitle, std::string_view yTitle,
                      std::string& svg) {
  const PixelBox& box = panel.box;
  AppendTextStart(box.left + box.width / 2, box.top + box.height + kXTitleBelowFramePixels,
                  " text-anchor=\"middle\" font-size=\"13\"", svg);
  svg += xTitle;
  svg += "</text>\n";
  // Rotated a quarter turn anticlockwise about its own anchor.
  const double x = box.left - kYTitleLeftOfFramePixels, y = box.top + box.height / 2;
  std::string rotation = " text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 ";
  AppendPoint(x, y, rotation);
  rotation += ")\"";
  AppendTextStart(x, y, rotation, svg);
  svg += yTitle;
  svg += "</text>\n";
}

}  // namespace

LogPanel LogPanelCovering(PixelBox box, const PositiveRange& x, const PositiveRange& y,
                          bool yGrowsDownward) {
  return {box, LogAxisCovering(x, box.width), LogAxisCovering(y, box.height), yGrowsDownward};
}

double PanelX(const LogPanel& panel, double x) { return XAt(panel, AxisFraction(panel.x, x)); }

double PanelY(const LogPanel& panel, double y) { return YAt(panel, AxisFraction(panel.y, y)); }

void AppendPanelAxes(const LogPanel& panel, std::string_view xTitle, std::string_view yTitle,
                     std::string& svg) {
  const std::vector<double> xDecades = DecadeFractions(panel.x),
                            yDecades = DecadeFractions(panel.y);
  const std::vector<double> xMinors = MinorFractions(panel.x), yMinors = MinorFractions(panel.y);
  AppendGridPath(panel, xMinors, yMinors, "stroke=\"#ebebeb\"", svg);
  AppendGridPath(panel, xDecades, yDecades, "stroke=\"#c4c4c4\"", svg);
  svg += "<path d=\"";
  AppendTicks(panel, xDecades, yDecades, kDecadeTickPixels, svg);
  AppendTicks(panel, xMinors, yMinors, kMinorTickPixels, svg);
  svg += "\" stroke=\"#333\"/>\n";
  svg += "<rect x=\"";
  AppendCoordinate(panel.box.left, svg);
  svg += "\" y=\"";
  AppendCoordinate(panel.box.top, svg);
  svg += "\" width=\"";
  AppendCoordinate(panel.box.width, svg);
  svg += "\" height=\"";
  AppendCoordinate(panel.box.height, svg);
  svg += "\" fill=\"none\" stroke=\"#333\"/>\n";
  AppendAxisLabels(panel, svg);
  AppendAxisTitles(panel, xTitle, yTitle, svg);
}
