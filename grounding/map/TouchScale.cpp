#include "TouchScale.h"

#include "ShortestNumber.h"
#include "SvgElements.h"
#include "SvgNumber.h"

namespace {

constexpr double kBoxWidth = 18;

void AppendBox(double left, double top, const char* fill, std::string& svg) {
  svg += "<rect x=\"";
  AppendCoordinate(left, svg);
  svg += "\" y=\"";
  AppendCoordinate(top, svg);
  svg += "\" width=\"";
  AppendCoordinate(kBoxWidth, svg);
  svg += "\" height=\"";
  AppendCoordinate(kScaleBoxHeight, svg);
  svg += "\" fill=\"" + std::string(fill) + "\"/>\n";
}

// "2000 V (11.31 %)"
std::string EdgeText(Volts edge, Volts gpr) {
  std::string text;
  AppendForPeople(edge, text);
  text += " V (";
  AppendForPeople(100 * edge / gpr, text);
  return text + " %)";
}

void AppendLimitMark(double left, double y, std::string& svg) {
  svg += "<path d=\"M";
  AppendPoint(left - 4, y, svg);
  svg += "h";
  AppendCoordinate(kBoxWidth + 8, svg);
  svg += "\" stroke=\"black\" stroke-width=\"2\" stroke-dasharray=\"4 2\"/>\n";
}

}  // namespace

void AppendTouchScale(double left, double top, const TouchBands& bands, Volts gpr,
                      std::string& svg) {
  AppendTextStart(left, top - 16, " font-weight=\"bold\"", svg);  // clear of the top label
  svg += "Touch voltage</text>\n";
  const int count = bands.Count();
  for (int band = 0; band < count; ++band)
    AppendBox(left, top + (count - 1 - band) * kScaleBoxHeight, bands.colours[band], svg);
  for (int edge = 0; edge <= count; ++edge) {
    const double y = top + (count - edge) * kScaleBoxHeight;
    std::string label = EdgeText(bands.edges[edge], gpr);
    const bool limit = edge == bands.limit50kgEdge || edge == bands.limit70kgEdge;
    if (limit) {
      AppendLimitMark(left, y, svg);
      label += edge == bands.limit50kgEdge ? " 50 kg limit" : " 70 kg limit";
    }
    AppendTextStart(left + kBoxWidth + 8, y + 4, limit ? " font-weight=\"bold\"" : "", svg);
    svg += label + "</text>\n";
  }
}
