// The digits that a mask shows: the value's decimal digits rounded, half to
// even, to the places the mask offers.
#pragma once
#include <cstdint>

#include "GenerateDigits.h"

// The digit string D and exponent E of a value (0.D x 10^E): the nineteen
// characters from GenerateDigits, every later character "0". Only these
// nineteen are stored; the runs of zeros around them stay implicit.
struct DecimalDigits {
  char leading[20];  // and a NUL
  int64_t exponent;
  bool negative;
  bool nonzero;  // any of the nineteen characters is not "0"
};

// Inline, since passing an extended argument on costs a store and a reload.
//   DigitsForMask(314.1590118408203125) -> "3141590118408203120", E = 3
//   DigitsForMask(+infinity)            -> nineteen "9", E = 999
//   DigitsForMask(NaN)                  -> nineteen "0", E = 1, not negative
inline DecimalDigits DigitsForMask(long double value) {
  DecimalDigits d;
  const DigitsResult result = GenerateDigits(value, 19, d.leading);
  d.exponent = result.exponent;
  d.negative = result.negative;
  d.nonzero = !result.zero;  // a finite value's first digit is never "0"
  return d;
}

struct KeptDigits {
  char* digits;
  int64_t count;
};

// Fixed form: the integer digits and `fractionPlaces` fraction digits, rounded
// on the next fraction digit; a carry or a value below 1 puts "1" or "0" in
// front. `room` holds max(E, 0) + fractionPlaces + 1 bytes.
//   (0.25 with 1 place) -> "02";  (999.96 with 1 place) -> "10000"
KeptDigits KeepFixedFormDigits(const DecimalDigits& d, int32_t fractionPlaces, char* room);

// Exponent form: the first `count` (at least 1) characters of D, rounded on
// the next one, into `room`. Returns true when the carry ran out of the first
// digit: the digits are then "1" and zeros, and the shown exponent rises by one.
//   ("9999", 3) -> "100", true;  ("314159", 3) -> "314", false
bool KeepExponentFormDigits(const DecimalDigits& d, int64_t count, char* room);
