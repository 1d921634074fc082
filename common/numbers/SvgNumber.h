// Numbers in SVG markup (coordinates, sizes): correctly rounded decimals, so
// that every platform writes the same digits for the same double. Numbers
// people read in a picture are written by AppendForPeople.
#pragma once
#include <string>

// `value` with `decimals` digits after the point.
//   AppendFixed(1.5, 2)     -> "1.50"
//   AppendFixed(0.125, 2)   -> "0.12"  (0.125 is exact: the tie goes to even)
void AppendFixed(double value, int decimals, std::string& out);

// A pixel coordinate to a hundredth, without trailing zeros.
//   AppendCoordinate(80)        -> "80"
//   AppendCoordinate(312.5)     -> "312.5"
//   AppendCoordinate(3.14159)   -> "3.14"
void AppendCoordinate(double value, std::string& out);
