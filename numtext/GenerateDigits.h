// Decimal digits of an extended value: one scaling by a power of ten, at most
// eighteen significant digits.
#pragma once
#include <cstdint>

struct DigitsResult {
  int32_t exponent;  // E: the magnitude is 0.d1d2d3... x 10^E
  bool negative;     // the sign bit; false for every zero and NaN
  bool zero;         // zeros, NaNs and extended denormals
};

enum class ValueClass : uint8_t { Zero, Infinity, Finite };

// The digits before any rounding to fewer, as one integer.
struct DigitInteger {
  uint64_t digits;     // the eighteen digits, 10^17 <= digits < 10^18; 0 unless finite
  int32_t exponent;    // E, as below: 1 for the zero class, 999 for infinities
  bool negative;       // as below
  ValueClass valueClass;  // zeros, NaNs and extended denormals are Zero
};

// The integer that GenerateDigits writes the digits of.
//   GenerateDigitInteger(314.1590118408203125) -> 314159011840820312, E = 3
//   GenerateDigitInteger(-0.5)                 -> 500000000000000000, E = 0, negative
//   GenerateDigitInteger(NaN)                  -> 0, E = 1, Zero
// By reference: the value is read where the caller holds it, once as bits
// and once as a number, instead of being copied for the call.
DigitInteger GenerateDigitInteger(const long double& value);

// Fills `buffer` (at least wanted + 1 bytes, wanted >= 1) with digits and a
// NUL. From 19 wanted digits on, the buffer holds the eighteen digits, one "0"
// and the NUL, unrounded; zeros and infinities fill all `wanted` places.
//   GenerateDigits(314.1590118408203125, 4932) -> "3141590118408203120", E = 3
//   GenerateDigits(-2.5, 15)                   -> "250000000000000", E = 1, negative
//   GenerateDigits(1E-16, 15)                  -> "100000000000000", E = -15
DigitsResult GenerateDigits(long double value, uint16_t wanted, char* buffer);

struct SignificantDigitsResult {
  int32_t count;              // S: digits up to and including the last nonzero one
  int32_t lastDigitExponent;  // E - S
  uint32_t length;            // sign character plus S digits (2 for zero)
};

// Writes a sign character (" " or "-") and fifteen rounded digits into
// `buffer` (at least 17 bytes).
//   SignificantDigits(-2.5)  -> "-250000000000000", S = 2, exponent -1, length 3
//   SignificantDigits(1E15)  -> " 100000000000000", S = 1, exponent 15, length 2
//   SignificantDigits(0)     -> " 000000000000000", S = 0, exponent 0, length 2
SignificantDigitsResult SignificantDigits(long double value, char* buffer);

// The general text of a value: sign character (blank or "-"), up to fifteen
// significant digits in fixed or exponent notation, and one trailing blank.
// `destination` holds at least 24 bytes; returns the length.
//   GeneralNumberText(0.05)   -> " .05 "
//   GeneralNumberText(1E15)   -> " 1E+15 "
//   GeneralNumberText(-2.5)   -> "-2.5 "
uint32_t GeneralNumberText(long double value, char* destination);
