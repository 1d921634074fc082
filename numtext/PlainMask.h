// Masks of "#" places around at most one decimal point ("###.#", "#",
// "##."), rendered straight from the digit integer: the text the general
// renderer makes, in one pass and one allocation.
#pragma once
#include <cstdint>

#include "DynString.h"
#include "GenerateDigits.h"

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

// The digits a plain mask shows for a value, and the length of its text.
struct PlainText {
  uint64_t digits;         // the integer digits, then the fraction digits shown
  int32_t integerDigits;   // at least one: "0" below 1
  int32_t fractionDigits;  // shown after the point: the last one is never "0"
  int32_t length;
  bool sign;
  bool point;
};

// Rounds the digit integer of a value to a plain mask's places; false, with
// `text` undefined, for the values the general renderer must take:
// infinities, and values with more than eighteen digits to show.
//   (314.15901184082031, "###.#") -> 3142, 3 integer digits, 1 fraction digit, length 5
//   (-0.04, "###.#")              -> 0, 1 integer digit, no fraction digit, sign, length 3
//   (2.5, "#")                    -> 2, 1 integer digit, length 1
bool RoundForPlainMask(const DigitInteger& digits, PlainMask plain, PlainText& text);

// The text, allocated once at its length; empty when no memory is left.
//   (3142, 3 integer digits, 1 fraction digit, point) -> "314.2"
//   (0, 1 integer digit, sign, point)                 -> "-0."
DynString PlainMaskText(const PlainText& text);
