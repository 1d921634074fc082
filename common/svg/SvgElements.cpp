// Shared pieces of SVG markup.
#include "SvgElements.h"

#include "SvgNumber.h"

void AppendPoint(double x, double y, std::string& svg) {
  AppendCoordinate(x, svg);
  // The two coordinates are joined by a bare comma, the form that path data and polyline points
  // accept.
  svg += ',';
  AppendCoordinate(y, svg);
}

void AppendTextStart(double x, double y, std::string_view attributes, std::string& svg) {
  svg += "<text x=\"";
  AppendCoordinate(x, svg);
  svg += "\" y=\"";
  AppendCoordinate(y, svg);
  svg += '"';
  // The attributes go in unchanged right after y's closing quote, so the caller must begin them
  // with a space.
  svg += attributes;
  svg += '>';
}
