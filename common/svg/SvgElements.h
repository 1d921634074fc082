// Small pieces of SVG markup shared by the plot's parts.
#pragma once
#include <string>
#include <string_view>

// "x,y" to a hundredth of a pixel, as path data and polyline points take it.
//   AppendPoint(80, 420.125) -> "80,420.12"
void AppendPoint(double x, double y, std::string& svg);

// The start tag of a text element at (x, y) with further attributes, which
// begin with a space when there are any.
//   AppendTextStart(75, 424, " text-anchor=\"end\"") -> <text x="75" y="424" text-anchor="end">
void AppendTextStart(double x, double y, std::string_view attributes, std::string& svg);
