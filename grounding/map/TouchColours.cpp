#include "TouchColours.h"

#include <algorithm>

#include "SafetyVerdict.h"
#include "ShortestNumber.h"
#include "SvgElements.h"
#include "SvgNumber.h"

namespace {

// Cold (safe, far below the GPR) to hot.
constexpr const char* kBandColours[10] = {"#2c7bb6", "#00a6ca", "#00ccbc", "#90eb9d", "#ffff8c",
                                          "#f9d057", "#f29e2e", "#e76818", "#d7191c", "#9e0142"};

void AppendRect(double x0, double y0, double x1, double y1, const std::string& fill,
                std::string& svg) {
  svg += "<rect x=\"";
  AppendCoordinate(x0, svg);
  svg += "\" y=\"";
  AppendCoordinate(y0, svg);
  svg += "\" width=\"";
  AppendCoordinate(x1 - x0, svg);
  svg += "\" height=\"";
  AppendCoordinate(y1 - y0, svg);
  svg += "\" fill=\"" + fill + "\"/>\n";
}

// The edges of the cell around sample k of n along an axis, clipped to the samples.
double CellStart(double first, double spacing, int k) {
  return k == 0 ? first : first + (k - 0.5) * spacing;
}
double CellEnd(double first, double spacing, int k, int n) {
  return k == n - 1 ? first + k * spacing : first + (k + 0.5) * spacing;
}

void AppendMark(double left, double y, double width, const std::string& label, std::string& svg) {
  svg += "<path d=\"M";
  AppendPoint(left - 4, y, svg);
  svg += "h";
  AppendCoordinate(width + 8, svg);
  svg += "\" stroke=\"black\" stroke-width=\"2\" stroke-dasharray=\"4 2\"/>\n";
  AppendTextStart(left + width + 8, y + 4, " font-weight=\"bold\"", svg);
  svg += label + "</text>\n";
}

}  // namespace

int TouchBand(double fraction) { return std::clamp(static_cast<int>(fraction * 10), 0, 9); }

void AppendHatchPattern(std::string& svg) {
  svg +=
      "<defs><pattern id=\"above70kg\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
      "patternTransform=\"rotate(45)\"><path d=\"M0,0v6\" stroke=\"black\" stroke-width=\"1.5\"/>"
      "</pattern></defs>\n";
}

void AppendTouchCells(const TouchField& field, const MapFrame& frame, Volts hatchAbove,
                      std::string& svg) {
  const SurfaceSamples& s = field.samples;
  const double dx = s.spacingX * field.stride, dy = s.spacingY * field.stride;
  const int columns = field.Columns(), rows = field.Rows();
  // Runs of one key along a row: a band, or whether the sample is above the limit.
  auto appendRuns = [&](auto key, auto fill) {
    for (int row = 0; row < rows; ++row) {
      const double y0 = frame.Y(CellEnd(s.origin.y, dy, row, rows));
      const double y1 = frame.Y(CellStart(s.origin.y, dy, row));
      for (int start = 0; start < columns;) {
        int end = start + 1;
        while (end < columns && key(end, row) == key(start, row)) ++end;
        if (!fill(key(start, row)).empty())
          AppendRect(frame.X(CellStart(s.origin.x, dx, start)), y0,
                     frame.X(CellEnd(s.origin.x, dx, end - 1, columns)), y1, fill(key(start, row)),
                     svg);
        start = end;
      }
    }
  };
  appendRuns([&](int c, int r) { return TouchBand(field.At(c, r)); },
             [](int band) { return std::string(kBandColours[band]); });
  appendRuns(
      [&](int c, int r) { return WithinLimit(field.At(c, r) * field.gpr, hatchAbove) ? 0 : 1; },
      [](int above) { return std::string(above ? "url(#above70kg)" : ""); });
}

void AppendTouchScale(double left, double top, double height, Volts gpr, Volts touch50kg,
                      Volts touch70kg, std::string& svg) {
  constexpr double kWidth = 18;
  for (int band = 0; band < 10; ++band)
    AppendRect(left, top + height * (9 - band) / 10, left + kWidth, top + height * (10 - band) / 10,
               kBandColours[band], svg);
  for (int tenth = 0; tenth <= 10; ++tenth) {
    AppendTextStart(left + kWidth + 4, top + height * (10 - tenth) / 10 + 4, "", svg);
    svg += std::to_string(tenth * 10) + " % ";
    if (tenth == 0)
      svg += '0';
    else
      AppendForPeople(gpr * tenth / 10, svg);
    svg += " V</text>\n";
  }
  AppendTextStart(left, top - 10, " font-weight=\"bold\"", svg);
  svg += "Touch voltage</text>\n";
  double noteY = top + height + 18;
  for (const auto& [limit, name] : {std::pair{touch50kg, "50 kg"}, {touch70kg, "70 kg"}}) {
    std::string label = std::string(name) + " limit ";
    AppendForPeople(limit, label);
    label += " V";
    if (limit <= gpr) {
      AppendMark(left, top + height * (1 - limit / gpr), kWidth + 90, label, svg);
    } else {
      AppendTextStart(left, noteY, "", svg);
      svg += label + " &gt; GPR</text>\n";
      noteY += 14;
    }
  }
}
