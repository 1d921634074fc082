// Number to text under a format mask of up to three sections (positive;
// negative; zero), with digit places, point, grouping, percentage, exponent
// part and fill character.
#pragma once

#include "DynString.h"

// A new owned text; the empty text when the section renders to nothing or no
// memory is left.
//   FormatWithMask(314.15901184082031, "###.#") -> "314.2"
//   FormatWithMask(1234567.891, "#,###.##")     -> "1,234,567.89"
//   FormatWithMask(-5, "#;(#)")                 -> "(5)"
DynString FormatWithMask(long double value, TextView mask);

// The same text in `text`, and false when it could not be made: no memory
// was left, or a section was too long to lay out (over 512 MiB). The empty
// text alone does not tell that from a section that renders to nothing:
//   TryFormatWithMask(5, "x", text)          -> true, "" (nothing to render)
//   TryFormatWithMask(5, "#", text), no memory -> false, ""
bool TryFormatWithMask(long double value, TextView mask, DynString& text);
