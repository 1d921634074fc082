#include "GroundingMap.h"

#include <algorithm>
#include <cmath>

#include "Contours.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"
#include "SvgElements.h"
#include "SvgNumber.h"
#include "TouchColours.h"

namespace {

constexpr double kLargestPlot = 640;  // pixels, the longer side
constexpr double kPlotLeft = 70;
constexpr double kPlotTop = 100;
constexpr double kScaleRoom = 330;  // right of the plot
constexpr double kBottomRoom = 60;
constexpr int kMostCellsAcross = 240;

// Voltages here are magnitudes: none shows with a minus sign.
void AppendVolts(Volts v, std::string& svg) {
  AppendForPeople(std::max(v, 0.0), svg);
  svg += " V";
}

void AppendLine(double y, std::string_view attributes, const std::string& text, std::string& svg) {
  AppendTextStart(kPlotLeft, y, attributes, svg);
  svg += text + "</text>\n";
}

// "Largest touch 150 V (tolerable: 50 kg 800 V, 70 kg 1080 V): safe for 50 kg and 70 kg"
void AppendLimitLine(const char* name, Volts value, Volts limit50, Volts limit70,
                     const std::string& verdict, double y, std::string& svg) {
  std::string line = std::string("Largest ") + name + " ";
  AppendVolts(value, line);
  line += " (tolerable: 50 kg ";
  AppendVolts(limit50, line);
  line += ", 70 kg ";
  AppendVolts(limit70, line);
  line += "): " + verdict;
  AppendLine(y, " font-size=\"13\"", line, svg);
}

void AppendTitle(const GroundingAnalysis& a, const ShockLimits& limits, const GroundingVerdict& v,
                 std::string& svg) {
  std::string line = "Touch voltage over the grounding system: R = ";
  AppendForPeople(a.resistance, line);
  line += " &#937;, GPR = ";
  AppendVolts(a.gpr, line);
  AppendLine(28, " font-size=\"16\" font-weight=\"bold\"", line, svg);
  AppendLimitLine("touch", a.maxTouch, limits.touch50kg, limits.touch70kg,
                  ShortVerdict(v.touch50kg, v.touch70kg), 50, svg);
  AppendLimitLine("step", a.maxStep, limits.step50kg, limits.step70kg,
                  ShortVerdict(v.step50kg, v.step70kg), 68, svg);
}

// Ticks every 1, 2 or 5 times a power of ten metres, at most eight along the longer side.
Metres TickStep(Metres extent) {
  Metres step = 1;
  for (int k = 0; extent / step > 8; ++k) step *= k % 3 == 1 ? 2.5 : 2;
  return step;
}

void AppendAxes(const MapFrame& frame, std::string& svg) {
  const SurfaceRectangle& r = frame.area;
  const Metres step = TickStep(std::max(r.east - r.west, r.north - r.south));
  svg += "<rect x=\"";
  AppendCoordinate(frame.left, svg);
  svg += "\" y=\"";
  AppendCoordinate(frame.top, svg);
  svg += "\" width=\"";
  AppendCoordinate(frame.Width(), svg);
  svg += "\" height=\"";
  AppendCoordinate(frame.Height(), svg);
  svg += "\" fill=\"none\" stroke=\"black\"/>\n";
  for (double k = std::ceil(r.west / step); k * step <= r.east; ++k) {
    AppendTextStart(frame.X(k * step), frame.top + frame.Height() + 16, " text-anchor=\"middle\"",
                    svg);
    AppendFixed(k * step + 0.0, 0, svg);  // + 0.0: no "-0"
    svg += "</text>\n";
  }
  for (double k = std::ceil(r.south / step); k * step <= r.north; ++k) {
    AppendTextStart(frame.left - 6, frame.Y(k * step) + 4, " text-anchor=\"end\"", svg);
    AppendFixed(k * step + 0.0, 0, svg);
    svg += "</text>\n";
  }
  AppendTextStart(frame.left + frame.Width() / 2, frame.top + frame.Height() + 34,
                  " text-anchor=\"middle\"", svg);
  svg += "x (m)</text>\n";
  AppendTextStart(frame.left - 40, frame.top + frame.Height() / 2, " text-anchor=\"middle\"", svg);
  svg += "y (m)</text>\n";
}

void AppendConductors(const std::vector<GroundConductor>& conductors, const MapFrame& frame,
                      std::string& svg) {
  std::string wires, rods;
  for (const GroundConductor& c : conductors) {
    if (c.from.x == c.to.x && c.from.y == c.to.y) {
      rods += "<circle cx=\"";
      AppendCoordinate(frame.X(c.from.x), rods);
      rods += "\" cy=\"";
      AppendCoordinate(frame.Y(c.from.y), rods);
      rods += "\" r=\"3.5\"/>\n";
    } else {
      wires += 'M';
      AppendPoint(frame.X(c.from.x), frame.Y(c.from.y), wires);
      wires += 'L';
      AppendPoint(frame.X(c.to.x), frame.Y(c.to.y), wires);
    }
  }
  if (!wires.empty()) svg += "<path d=\"" + wires + "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
  svg += "<g fill=\"black\" stroke=\"white\">\n" + rods + "</g>\n";
}

// A polygon's outline; style: its stroke's attributes.
void AppendOutline(const std::vector<SurfacePoint>& area, const char* style, const MapFrame& frame,
                   std::string& svg) {
  svg += "<polygon points=\"";
  for (const SurfacePoint& p : area) {
    AppendPoint(frame.X(p.x), frame.Y(p.y), svg);
    svg += ' ';
  }
  svg += std::string("\" fill=\"none\"") + style + "/>\n";
}

void AppendLabel(double x, double y, const std::string& text, std::string& svg) {
  AppendTextStart(
      x + 8, y - 8,
      " font-weight=\"bold\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"", svg);
  svg += text + "</text>\n";
}

void AppendMaxima(const GroundingAnalysis& a, const MapFrame& frame, std::string& svg) {
  const double tx = frame.X(a.maxTouchAt.x), ty = frame.Y(a.maxTouchAt.y);
  svg += "<circle cx=\"";
  AppendCoordinate(tx, svg);
  svg += "\" cy=\"";
  AppendCoordinate(ty, svg);
  svg += "\" r=\"5\" fill=\"white\" stroke=\"black\" stroke-width=\"2\"/>\n";
  std::string text = "max touch ";
  AppendVolts(a.maxTouch, text);
  AppendLabel(tx, ty, text, svg);
  const double fx = frame.X(a.maxStepFrom.x), fy = frame.Y(a.maxStepFrom.y);
  const double sx = frame.X(a.maxStepTo.x), sy = frame.Y(a.maxStepTo.y);
  svg += "<path d=\"M";
  AppendPoint(fx, fy, svg);
  svg += 'L';
  AppendPoint(sx, sy, svg);
  svg += "\" stroke=\"black\" stroke-width=\"3\"/>\n<rect x=\"";
  AppendCoordinate(sx - 4, svg);
  svg += "\" y=\"";
  AppendCoordinate(sy - 4, svg);
  svg += "\" width=\"8\" height=\"8\" fill=\"white\" stroke=\"black\" stroke-width=\"2\"/>\n";
  text = "max step ";
  AppendVolts(a.maxStep, text);
  AppendLabel(sx, sy + 24, text, svg);
}

}  // namespace

std::string GroundingMapSvg(const std::vector<GroundConductor>& conductors,
                            const GroundingAnalysis& analysis, const ShockLimits& limits,
                            const GroundingVerdict& verdict) {
  const SurfaceSamples& s = analysis.surface;
  const SurfaceRectangle area{s.origin.x, s.origin.y, s.origin.x + (s.columns - 1) * s.spacingX,
                              s.origin.y + (s.rows - 1) * s.spacingY};
  const double ppm = kLargestPlot / std::max(area.east - area.west, area.north - area.south);
  const MapFrame frame{kPlotLeft, kPlotTop, ppm, area};
  const TouchField field{s, analysis.gpr, (std::max(s.columns, s.rows) - 1) / kMostCellsAcross + 1};

  std::string width, height;
  AppendCoordinate(std::ceil(kPlotLeft + frame.Width() + kScaleRoom), width);
  AppendCoordinate(std::ceil(kPlotTop + frame.Height() + kBottomRoom), height);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  svg += " width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' +
         height + '"';
  svg += " font-family=\"sans-serif\" font-size=\"11\">\n";
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"white\"/>\n";
  AppendHatchPattern(svg);
  AppendTitle(analysis, limits, verdict, svg);
  // Cells edge to edge, without the seams of anti-aliasing.
  svg += "<g shape-rendering=\"crispEdges\">\n";
  AppendTouchCells(field, frame, limits.touch70kg, svg);
  svg += "</g>\n";
  for (int tenth = 1; tenth < 10; ++tenth)
    AppendContour(field, frame, tenth / 10.0, " stroke=\"#404040\" stroke-width=\"0.6\"", svg);
  for (Volts limit : {limits.touch50kg, limits.touch70kg})
    AppendContour(field, frame, limit / analysis.gpr,
                  " stroke=\"black\" stroke-width=\"2\" stroke-dasharray=\"4 2\"", svg);
  AppendOutline(analysis.touchArea, " stroke=\"white\" stroke-width=\"1\" stroke-dasharray=\"6 3\"",
                frame, svg);
  if (!analysis.rockArea.empty())  // the crushed rock's edge
    AppendOutline(analysis.rockArea, " stroke=\"#6b4423\" stroke-width=\"2\"", frame, svg);
  AppendConductors(conductors, frame, svg);
  AppendMaxima(analysis, frame, svg);
  AppendAxes(frame, svg);
  AppendTouchScale(kPlotLeft + frame.Width() + 40, kPlotTop, frame.Height(), analysis.gpr,
                   limits.touch50kg, limits.touch70kg, svg);
  svg += "</svg>\n";
  return svg;
}
