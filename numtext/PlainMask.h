// Masks of "#" places around at most one decimal point ("###.#", "#",
// "##."), rendered straight from the digit integer: the text the general
// renderer makes, in one pass and one allocation.
#pragma once
#include <cstdint>

#include "DynString.h"

struct PlainMask {
  uint32_t fractionPlaces;  // "#" after the point, at most 17
  bool point;
};

// Whether the whole mask is plain: only "#" and at most one ".", at least one
// "#" before the point and at most seventeen after it.
//   ReadPlainMask("###.#") -> true, 1 fraction place, point
//   ReadPlainMask("#")     -> true, 0 fraction places, no point
//   ReadPlainMask(".#")    -> false;  ReadPlainMask("0.0") -> false
bool ReadPlainMask(TextView mask, PlainMask& plain);

// The longest text FormatPlainMask writes: sign, eighteen digits, point.
constexpr int32_t kLongestPlainText = 20;

// Writes the text of `value` under a plain mask to `out` (kLongestPlainText
// bytes) and returns its length; -1 for the values the general renderer must
// take: infinities, and values with more than eighteen digits to show.
//   FormatPlainMask(314.15901184082031, "###.#") -> "314.2"
//   FormatPlainMask(-0.04, "###.#")              -> "-0."
//   FormatPlainMask(2.5, "#")                    -> "2"
int32_t FormatPlainMask(long double value, PlainMask plain, char* out);
