#include "TouchColours.h"

#include "SafetyVerdict.h"
#include "SvgElements.h"
#include "SvgNumber.h"

namespace {

// The edges of the cell around sample k of n along an axis, clipped to the samples.
double CellStart(double first, double spacing, int k) {
  return k == 0 ? first : first + (k - 0.5) * spacing;
}
double CellEnd(double first, double spacing, int k, int n) {
  return k == n - 1 ? first + k * spacing : first + (k + 0.5) * spacing;
}

// One path of the cells where `inside(column, row)` holds, as runs along
// each row; "" when there are none.
template <typename Inside>
std::string RegionPath(const TouchField& field, const MapFrame& frame, Inside inside) {
  const SurfaceSamples& s = field.samples;
  const double dx = s.spacingX * field.stride, dy = s.spacingY * field.stride;
  const int columns = field.Columns(), rows = field.Rows();
  std::string path;
  for (int row = 0; row < rows; ++row) {
    const double y0 = frame.Y(CellEnd(s.origin.y, dy, row, rows));
    const double y1 = frame.Y(CellStart(s.origin.y, dy, row));
    for (int start = 0; start < columns;) {
      if (!inside(start, row)) {
        ++start;
        continue;
      }
      int end = start + 1;
      while (end < columns && inside(end, row)) ++end;
      path += 'M';
      AppendPoint(frame.X(CellStart(s.origin.x, dx, start)), y0, path);
      path += 'H';
      AppendCoordinate(frame.X(CellEnd(s.origin.x, dx, end - 1, columns)), path);
      path += 'V';
      AppendCoordinate(y1, path);
      path += 'H';
      AppendCoordinate(frame.X(CellStart(s.origin.x, dx, start)), path);
      path += 'Z';
      start = end;
    }
  }
  return path;
}

void AppendFilledPath(const std::string& path, const std::string& fill, std::string& svg) {
  if (!path.empty()) svg += "<path d=\"" + path + "\" fill=\"" + fill + "\"/>\n";
}

}  // namespace

void AppendHatchPattern(std::string& svg) {
  svg +=
      "<defs><pattern id=\"above70kg\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
      "patternTransform=\"rotate(45)\"><path d=\"M0,0v6\" stroke=\"black\" stroke-width=\"1\" "
      "stroke-opacity=\"0.5\"/>"
      "</pattern></defs>\n";
}

void AppendTouchCells(const TouchField& field, const MapFrame& frame, const TouchBands& bands,
                      Volts hatchAbove, std::string& svg) {
  auto touch = [&](int c, int r) { return field.At(c, r) * field.gpr; };
  AppendFilledPath(RegionPath(field, frame, [](int, int) { return true; }), bands.colours[0], svg);
  for (int band = 1; band < bands.Count(); ++band) {
    AppendFilledPath(
        RegionPath(field, frame, [&](int c, int r) { return bands.BandOf(touch(c, r)) >= band; }),
        bands.colours[band], svg);
  }
  AppendFilledPath(
      RegionPath(field, frame, [&](int c, int r) { return !WithinLimit(touch(c, r), hatchAbove); }),
      "url(#above70kg)", svg);
}
