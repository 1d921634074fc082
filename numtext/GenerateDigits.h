// Decimal digits of an extended value: one scaling by a power of ten, at most
// eighteen significant digits.
#pragma once
#include <cstdint>

struct DigitsResult {
  int32_t exponent;  // E: the magnitude is 0.d1d2d3... x 10^E
  bool negative;     // the sign bit; false for every zero and NaN
  bool zero;         // zeros, NaNs and extended denormals
};

// Fills `buffer` (at least wanted + 1 bytes) with digits and a NUL.
//   GenerateDigits(314.1590118408203125, 4932) -> "3141590118408203120", E = 3
//   GenerateDigits(-2.5, 15)                   -> "250000000000000", E = 1, negative
//   GenerateDigits(1E-16, 15)                  -> "100000000000000", E = -15
DigitsResult GenerateDigits(long double value, uint16_t wanted, char* buffer);

// The general text of a value: sign character (blank or "-"), up to fifteen
// significant digits in fixed or exponent notation, and one trailing blank.
// `destination` holds at least 24 bytes; returns the length.
//   GeneralNumberText(0.05)   -> " .05 "
//   GeneralNumberText(1E15)   -> " 1E+15 "
//   GeneralNumberText(-2.5)   -> "-2.5 "
uint32_t GeneralNumberText(long double value, char* destination);
