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
long double TextToNumber(TextView text);
