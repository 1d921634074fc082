// Text to number: decimal with optional sign, fraction and exponent, or a
// radix integer after "&". Never fails: the longest valid beginning, or 0.
#pragma once
#include <cstdint>

#include "DynString.h"

// The value of the text, in extended precision:
//   TextToNumber(" -1.5e2") -> -150
//   TextToNumber("12abc")   -> 12
//   TextToNumber("&HFFFF")  -> -1
//   TextToNumber("-")       -> -0
// A temporary DynString argument is freed when the full expression ends; a
// borrowed text is left alone.
//
// Decimal texts keep the first 18 significant digits exactly and truncate the
// rest; a decimal exponent (point position plus written exponent, the number
// read as 0.d1d2...) of 4933 or more gives +-2^127, of -4933 or less +-0, and
// a written exponent past 9999 holds at 9999.
//
// Texts of any length: the digit count, point position and remaining length
// are counted without limit (no 16-bit counter wraps), so a long text gets
// the value of exactly what was scanned:
//   a million "1" digits                    -> 2^127 (too large)
//   "0." then a million "0" then "1"        -> 0 (too small)
//   "1." then a million "0"                 -> 1
//   100,000 blanks then "7"                 -> 7
long double TextToNumber(TextView text);
