// Numbers written into SVG text: correctly rounded decimals, so that every
// platform writes the same digits for the same double.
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

// `value` > 0 rounded to `digits` significant digits, but never rounded
// left of the point (an integer part shows in full), without trailing zeros.
//   AppendSignificant(0.012345, 3)  -> "0.0123"
//   AppendSignificant(9.9996, 3)    -> "10"
//   AppendSignificant(2.4, 3)       -> "2.4"
//   AppendSignificant(12345.6, 3)   -> "12346"
void AppendSignificant(double value, int digits, std::string& out);
