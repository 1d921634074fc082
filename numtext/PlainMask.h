// Masks of "#" places around at most one decimal point ("###.#", "#",
// "##."), rendered straight from the digit integer: the text the general
// renderer makes, in one pass and one allocation.
#pragma once
#include <cstdint>

#include "DynString.h"

// The digits a plain mask shows for a value, and the length of its text.
struct PlainText {
  uint64_t digits;         // the integer digits, then the fraction digits shown
  int32_t integerDigits;   // at least one: "0" below 1
  int32_t fractionDigits;  // shown after the point: the last one is never "0"
  int32_t length;
  bool sign;
  bool point;
};

// Whether the whole mask is plain (only "#" and at most one ".", at least
// one "#" before the point and at most seventeen after it) and the value is
// neither an infinity nor has more than eighteen digits to show; `text` is
// then the rounded digits of the value. False leaves the value to the
// general renderer, `text` undefined.
//   RoundForPlainMask(314.15901184082031, "###.#") -> 3142, 3 integer digits, 1 fraction digit, length 5
//   RoundForPlainMask(-0.04, "###.#")              -> 0, 1 integer digit, no fraction digit, sign, length 3
//   RoundForPlainMask(5, ".#") -> false;  RoundForPlainMask(5, "0.0") -> false
bool RoundForPlainMask(const long double& value, TextView mask, PlainText& text);

// The text, allocated once at its length; empty when no memory is left.
//   (3142, 3 integer digits, 1 fraction digit, point) -> "314.2"
//   (0, 1 integer digit, sign, point)                 -> "-0."
DynString PlainMaskText(const PlainText& text);
