// The SVG picture of one sounding and its fitted layer model.
#include "SoundingPlot.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "ShortestNumber.h"
#include "SvgElements.h"
#include "SvgLogPanel.h"
#include "SvgNumber.h"
#include "SvgText.h"

namespace {

constexpr double kCanvasWidth = 1000;
constexpr double kCanvasHeight = 500;
constexpr PixelBox kCurveBox = {80, 75, 445, 345};
constexpr PixelBox kModelBox = {605, 75, 160, 345};
constexpr double kTableLeft = 792;
constexpr double kTableRowPixels = 18;
// Right edges of the table's number columns, from its left edge.
constexpr double kTableRhoRight = 93, kTableThicknessRight = 136, kTableTopRight = 191;

constexpr std::string_view kObservedStyle =
    "fill=\"white\" stroke=\"#1f4e99\" stroke-width=\"1.5\"";
constexpr std::string_view kCurveStyle =
    "fill=\"none\" stroke=\"#c62828\" stroke-width=\"1.8\" stroke-linejoin=\"round\"";
constexpr std::string_view kModelStyle = "fill=\"none\" stroke=\"#222\" stroke-width=\"2\"";
constexpr std::string_view kRangeStyle = "fill=\"#bfd5ef\"";
// The note on the shading, at the foot of the table's column.
constexpr double kRangeNoteTop = 372;
constexpr std::string_view kRangeNote[] = {"95 % range of models", "fitting about as well; to the",
                                           "edge where not determined"};

// The sounding in the units it is shown in, the layers with the depth of
// each one's top.
struct ShownSounding {
  std::vector<double> spacing, observed, curveSpacing, curveRho;
  std::vector<double> layerRho, layerThickness, layerTop;
  std::vector<LayerRange> ranges;        // empty: none to shade
  double depthAxisEnd;                   // 0: none
  std::string_view lengthUnit, rhoUnit;  // markup
};

ShownSounding InShownUnits(const SoundingPlot& plot) {
  const auto length = [&](Metres x) { return plot.feet ? FeetFromMetres(x) : x; };
  const auto rho = [&](OhmMetres x) { return plot.feet ? OhmFeetFromOhmMetres(x) : x; };
  const auto convert = [](const std::vector<double>& values, auto unit) {
    std::vector<double> shown;
    for (double value : values) shown.push_back(unit(value));
    return shown;
  };
  ShownSounding shown;
  shown.spacing = convert(plot.spacing, length);
  shown.observed = convert(plot.observed, rho);
  shown.curveSpacing = convert(plot.curveSpacing, length);
  shown.curveRho = convert(plot.curveRho, rho);
  shown.layerRho = convert(plot.model.resistivity, rho);
  shown.layerThickness = convert(plot.model.thickness, length);
  double top = 0;
  for (std::size_t i = 0; i < shown.layerRho.size(); ++i) {
    shown.layerTop.push_back(top);
    if (i < shown.layerThickness.size()) top += shown.layerThickness[i];
  }
  if (plot.ranges.size() == plot.model.resistivity.size()) {
    for (const LayerRange& range : plot.ranges) {
      shown.ranges.push_back({rho(range.lowRho), rho(range.highRho),
                              length(range.shallowestBottom), length(range.deepestBottom)});
    }
  }
  shown.depthAxisEnd = plot.depthAxisEnd > 0 ? length(plot.depthAxisEnd) : 0;
  shown.lengthUnit = plot.feet ? "ft" : "m";
  shown.rhoUnit = plot.feet ? "&#937;&#183;ft" : "&#937;&#183;m";
  return shown;
}

// "Depth (m)": a quantity's name with its unit, both markup.
std::string WithUnit(std::string_view name, std::string_view unit) {
  std::string text(name);
  text += " (";
  text += unit;
  text += ')';
  return text;
}

// Pairs with both values plottable, up to the shorter of the two lists.
template <typename Visit>
void ForEachPlottablePair(const std::vector<double>& x, const std::vector<double>& y, Visit visit) {
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    if (Plottable(x[i]) && Plottable(y[i])) visit(x[i], y[i]);
  }
}

// Whether the model can be drawn: positive, finite resistivities and
// thicknesses, one thickness fewer than layers.
bool DrawableModel(const ShownSounding& shown) {
  if (shown.layerRho.empty() || shown.layerThickness.size() + 1 != shown.layerRho.size())
    return false;
  return std::all_of(shown.layerRho.begin(), shown.layerRho.end(), Plottable) &&
         std::all_of(shown.layerThickness.begin(), shown.layerThickness.end(), Plottable);
}

// The XML declaration, the root element and a white background.
void AppendDocumentStart(std::string& svg) {
  std::string width, height;
  AppendCoordinate(kCanvasWidth, width);
  AppendCoordinate(kCanvasHeight, height);
  const std::string size = " width=\"" + width + "\" height=\"" + height + '"';
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  svg += size;
  // Pixels unless a page sizes the picture, which then scales as a whole.
  svg += " viewBox=\"0 0 " + width + ' ' + height + '"';
  svg += " font-family=\"sans-serif\" font-size=\"11\">\n<rect";
  svg += size;
  svg += " fill=\"white\"/>\n";
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CharacterCount(const std::string& text) {
  std::size_t characters = 0;
  for (char byte : text) characters += IsContinuationByte(byte) ? 0 : 1;
  return characters;
}

// The text cut to `room` characters (at least one), its last one an
// ellipsis, where it is longer; never inside a UTF-8 sequence.
std::string Shortened(const std::string& text, std::size_t room) {
  room = std::max<std::size_t>(room, 1);
  std::size_t characters = 0, cut = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (++characters == room) cut = i;
  }
  if (characters <= room) return text;
  return text.substr(0, cut) + "\xE2\x80\xA6";  // U+2026, the ellipsis
}

void AppendTitle(const SoundingPlot& plot, std::string& svg) {
  AppendTextStart(kCanvasWidth / 2, 32,
                  " text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\"", svg);
  const std::size_t endLength = CharacterCount(plot.titleEnd);
  const std::size_t room = endLength < kLongestPlotTitle ? kLongestPlotTitle - endLength : 0;
  AppendXmlText(Shortened(plot.title, room) + plot.titleEnd, svg);
  if (plot.rmsPercent == plot.rmsPercent) {
    if (!plot.title.empty() || !plot.titleEnd.empty()) svg += " &#8212; ";
    svg += "RMS ";
    AppendFixed(plot.rmsPercent, 2, svg);
    svg += " %";
  }
  svg += "</text>\n";
}

void AppendMarker(double x, double y, std::string& svg) {
  svg += "<circle cx=\"";
  AppendCoordinate(x, svg);
  svg += "\" cy=\"";
  AppendCoordinate(y, svg);
  svg += "\" r=\"3.5\"/>";
}

void AppendGroupStart(std::string_view attributes, std::string& svg) {
  svg += "<g ";
  svg += attributes;
  svg += ">\n";
}

void AppendPathEnd(std::string_view style, std::string& svg) {
  svg += "\" ";
  svg += style;
  svg += "/>\n";
}

// The entries of the series that are there, in a row above the curve panel.
void AppendLegend(const ShownSounding& shown, std::string& svg) {
  double x = kCurveBox.left + 6;
  const double y = kCurveBox.top - 17;
  if (!shown.observed.empty()) {
    AppendGroupStart(kObservedStyle, svg);
    AppendMarker(x, y - 4, svg);
    svg += "</g>\n";
    AppendTextStart(x + 10, y, "", svg);
    svg += "Observed</text>\n";
    x += 90;
  }
  if (!shown.curveRho.empty()) {
    svg += "<path d=\"M";
    AppendPoint(x - 6, y - 4, svg);
    svg += 'h';
    AppendCoordinate(24, svg);
    AppendPathEnd(kCurveStyle, svg);
    AppendTextStart(x + 24, y, "", svg);
    svg += "Fitted model</text>\n";
  }
}

// The curve through the points that can be shown, broken at the others.
void AppendCurve(const LogPanel& panel, const ShownSounding& shown, std::string& svg) {
  std::string path;
  char command = 'M';
  for (std::size_t i = 0; i < std::min(shown.curveSpacing.size(), shown.curveRho.size()); ++i) {
    const double x = shown.curveSpacing[i], y = shown.curveRho[i];
    if (!Plottable(x) || !Plottable(y)) {
      command = 'M';
      continue;
    }
    path += command;
    AppendPoint(PanelX(panel, x), PanelY(panel, y), path);
    command = 'L';
  }
  if (path.empty()) return;
  svg += "<path d=\"";
  svg += path;
  AppendPathEnd(kCurveStyle, svg);
}

void AppendCurvePanel(const SoundingPlot& plot, const ShownSounding& shown, std::string& svg) {
  PositiveRange spacings, rhos;
  const auto include = [&](double x, double y) {
    spacings.Include(x);
    rhos.Include(y);
  };
  ForEachPlottablePair(shown.spacing, shown.observed, include);
  ForEachPlottablePair(shown.curveSpacing, shown.curveRho, include);
  const LogPanel panel = LogPanelCovering(kCurveBox, spacings, rhos, false);

  std::string spacing = "Spacing";
  if (!plot.spacingName.empty()) spacing += ' ';
  AppendXmlText(plot.spacingName, spacing);
  AppendPanelAxes(panel, WithUnit(spacing, shown.lengthUnit),
                  WithUnit("Apparent resistivity", shown.rhoUnit), svg);
  AppendCurve(panel, shown, svg);
  // Markers over the curve.
  AppendGroupStart(kObservedStyle, svg);
  ForEachPlottablePair(shown.spacing, shown.observed, [&](double x, double y) {
    AppendMarker(PanelX(panel, x), PanelY(panel, y), svg);
  });
  svg += "\n</g>\n";
}

// Where a value lands across or down the panel, an end not known (0 or
// infinity) or beyond the axis at the panel's edge.
double ClampedX(const LogPanel& panel, double rho) {
  const double left = panel.box.left, right = left + panel.box.width;
  if (!(rho > 0)) return left;
  return Plottable(rho) ? std::clamp(PanelX(panel, rho), left, right) : right;
}

double ClampedY(const LogPanel& panel, double depth) {
  const double top = panel.box.top, bottom = top + panel.box.height;
  if (!(depth > 0)) return top;
  return Plottable(depth) ? std::clamp(PanelY(panel, depth), top, bottom) : bottom;
}

void AppendRectangle(const LogPanel& panel, double lowRho, double highRho, double shallowest,
                     double deepest, std::string& path) {
  path += 'M';
  AppendPoint(ClampedX(panel, lowRho), ClampedY(panel, shallowest), path);
  path += 'H';
  AppendCoordinate(ClampedX(panel, highRho), path);
  path += 'V';
  AppendCoordinate(ClampedY(panel, deepest), path);
  path += 'H';
  AppendCoordinate(ClampedX(panel, lowRho), path);
  path += 'Z';
}

// One path, so that overlaps shade no darker: each layer's resistivities
// over its depths, and each interface's depths across both its layers'
// resistivities, which is where the steps of the models in range run.
void AppendRangeShading(const LogPanel& panel, const ShownSounding& shown, std::string& svg) {
  const std::vector<LayerRange>& ranges = shown.ranges;
  std::string path;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const bool last = i + 1 == ranges.size();
    const double top = i == 0 ? 0 : ranges[i - 1].shallowestBottom;
    const double bottom = last ? std::numeric_limits<double>::infinity() : ranges[i].deepestBottom;
    AppendRectangle(panel, ranges[i].lowRho, ranges[i].highRho, top, bottom, path);
    if (last) continue;
    AppendRectangle(panel, std::min(ranges[i].lowRho, ranges[i + 1].lowRho),
                    std::max(ranges[i].highRho, ranges[i + 1].highRho),
                    ranges[i].shallowestBottom, ranges[i].deepestBottom, path);
  }
  svg += "<path d=\"";
  svg += path;
  AppendPathEnd(kRangeStyle, svg);
}

// What the shading means, with a sample of it.
void AppendRangeNote(std::string& svg) {
  svg += "<rect x=\"";
  AppendCoordinate(kTableLeft, svg);
  svg += "\" y=\"";
  AppendCoordinate(kRangeNoteTop - 9, svg);
  svg += "\" width=\"14\" height=\"10\" ";
  svg += kRangeStyle;
  svg += " stroke=\"#888\"/>\n";
  double y = kRangeNoteTop;
  for (std::string_view line : kRangeNote) {
    AppendTextStart(kTableLeft + (y == kRangeNoteTop ? 20 : 0), y, "", svg);
    svg += line;
    svg += "</text>\n";
    y += kTableRowPixels - 4;
  }
}

// Resistivity across, depth downwards; the depth axis starts above the
// shallowest spacing, so that layers read against the spacings that sense
// them, and ends where asked or, failing that, below the deepest spacing.
void AppendModelPanel(const ShownSounding& shown, bool drawable, std::string& svg) {
  PositiveRange rhos, depths;
  for (double rho : shown.layerRho) rhos.Include(rho);
  for (const LayerRange& range : shown.ranges) {
    rhos.Include(range.lowRho);
    rhos.Include(range.highRho);
  }
  for (double top : shown.layerTop) depths.Include(top);
  LogAxis depthAxis;
  if (shown.depthAxisEnd > 0 && !shown.spacing.empty()) {
    depths.Include(*std::min_element(shown.spacing.begin(), shown.spacing.end()));
    depthAxis = LogAxisEndingNear(depths, shown.depthAxisEnd, kModelBox.height);
  } else {
    for (double x : shown.spacing) depths.Include(x);
    for (double x : shown.curveSpacing) depths.Include(x);
    depthAxis = LogAxisCovering(depths, kModelBox.height);
  }
  const LogPanel panel = {kModelBox, LogAxisCovering(rhos, kModelBox.width), depthAxis, true};

  const bool shaded = drawable && !shown.ranges.empty();
  if (shaded) AppendRangeShading(panel, shown, svg);
  AppendPanelAxes(panel, WithUnit("Resistivity", shown.rhoUnit),
                  WithUnit("Depth", shown.lengthUnit), svg);
  if (!drawable) return;
  if (shaded) AppendRangeNote(svg);

  // The top layer starts at the top of the axis, and the half-space goes on
  // to its bottom.
  svg += "<path d=\"M";
  AppendPoint(PanelX(panel, shown.layerRho[0]), kModelBox.top, svg);
  for (std::size_t i = 1; i < shown.layerRho.size(); ++i) {
    svg += 'V';
    AppendCoordinate(PanelY(panel, shown.layerTop[i]), svg);
    svg += 'H';
    AppendCoordinate(PanelX(panel, shown.layerRho[i]), svg);
  }
  svg += 'V';
  AppendCoordinate(kModelBox.top + kModelBox.height, svg);
  AppendPathEnd(kModelStyle, svg);
}

void AppendTableCell(double rightEdge, double y, std::string_view markup, std::string& svg) {
  AppendTextStart(kTableLeft + rightEdge, y, " text-anchor=\"end\"", svg);
  svg += markup;
  svg += "</text>";
}

void AppendNumberCell(double rightEdge, double y, double value, std::string& svg) {
  std::string text;
  AppendForPeople(value, text);
  AppendTableCell(rightEdge, y, text, svg);
}

// Each layer's resistivity, thickness and the depth of its top, under a
// header with a rule below it.
void AppendLayerTable(const ShownSounding& shown, std::string& svg) {
  double y = kModelBox.top + 10;
  AppendGroupStart("font-weight=\"bold\"", svg);
  AppendTextStart(kTableLeft, y, "", svg);
  svg += "Layer</text>";
  AppendTableCell(kTableRhoRight, y, WithUnit("&#961;", shown.rhoUnit), svg);
  AppendTableCell(kTableThicknessRight, y, WithUnit("h", shown.lengthUnit), svg);
  AppendTableCell(kTableTopRight, y, WithUnit("Top", shown.lengthUnit), svg);
  svg += "\n</g>\n";
  svg += "<path d=\"M";
  AppendPoint(kTableLeft, y + 6, svg);
  svg += 'h';
  AppendCoordinate(kTableTopRight, svg);
  svg += "\" stroke=\"#888\"/>\n";
  y += 4;
  for (std::size_t i = 0; i < shown.layerRho.size(); ++i) {
    y += kTableRowPixels;
    AppendTextStart(kTableLeft + 12, y, " text-anchor=\"middle\"", svg);
    svg += std::to_string(i + 1);
    svg += "</text>";
    AppendNumberCell(kTableRhoRight, y, shown.layerRho[i], svg);
    if (i < shown.layerThickness.size()) {
      AppendNumberCell(kTableThicknessRight, y, shown.layerThickness[i], svg);
    } else {
      AppendTableCell(kTableThicknessRight, y, "&#8734;", svg);
    }
    AppendNumberCell(kTableTopRight, y, shown.layerTop[i], svg);
    svg += '\n';
  }
}

}  // namespace

std::string SoundingPlotSvg(const SoundingPlot& plot) {
  const ShownSounding shown = InShownUnits(plot);
  std::string svg;
  AppendDocumentStart(svg);
  AppendTitle(plot, svg);
  AppendLegend(shown, svg);
  AppendCurvePanel(plot, shown, svg);
  const bool drawable = DrawableModel(shown);
  AppendModelPanel(shown, drawable, svg);
  if (drawable) AppendLayerTable(shown, svg);
  svg += "</svg>\n";
  return svg;
}
