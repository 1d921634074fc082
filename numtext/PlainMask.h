// Masks of "#" places around at most one decimal point ("###.#", "#",
// "##."), rendered straight from the digit integer: the text the general
// renderer makes, in one pass and one allocation.
#pragma once

#include "DynString.h"

// The text of `value` under a plain mask: only "#" and at most one ".", at
// least one "#" before the point and at most seventeen after it. The empty
// text when the mask is not plain, when the value is an infinity or has
// more than eighteen digits to show, or when no memory is left: never a
// text of a plain mask, so the general renderer takes over.
//   FormatPlainMask(314.15901184082031, "###.#") -> "314.2"
//   FormatPlainMask(-0.04, "###.#")              -> "-0."
//   FormatPlainMask(5, ".#") -> "";  FormatPlainMask(5, "0.0") -> ""
DynString FormatPlainMask(const long double& value, TextView mask);
