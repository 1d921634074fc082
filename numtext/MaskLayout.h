// One section of a format mask, read into positions (digit places and literal
// text) and the counts and flags that the renderer fills them by.
#pragma once
#include <cstdint>

#include "DynString.h"

// `kind` of a position.
constexpr char kLiteralPosition = ' ';
constexpr char kOptionalPlace = '&';  // "#": a digit only where one is needed
constexpr char kFixedPlace = '@';     // "0", "*c", or "#" after "*c": always shows something

struct MaskLayout {
  // Three parallel texts, one character per position, in mask order, inside
  // the buffer lent to ScanMaskSection. `shape` is read at literal positions,
  // `fill` at fixed places ("0" or the fill character).
  char* shape;
  char* kind;
  char* fill;
  int32_t positions;
  int32_t integerPlaces;   // before the first decimal point
  int32_t fractionPlaces;  // after it
  int32_t exponentPlaces;
  int32_t zeroPlaces;      // "0" places outside the exponent part
  int32_t grouping;        // nonzero: integer digits in groups of three
  int32_t percent;         // 1: the value is shown times 100
  int32_t exponentForm;    // 0 none, -1 sign only when negative, +1 sign always
  int32_t exponentStart;   // positions up to and including the exponent letter
  int32_t fillChar;        // the byte set by "*", or -1
  int32_t pointPosition;   // the position of the decimal point, or -1
};

// Reads one section (without its ";" separators). `layoutTexts` holds at least
// 3 x section.length bytes; the layout's texts live there. Never fails:
// characters outside the mask grammar are dropped.
//   ScanMaskSection("###.#")    -> kind "&&& &", 3 integer and 1 fraction place
//   ScanMaskSection("0.00E+00") -> kind "@ @@ @@", exponentForm +1, exponentStart 5
//   ScanMaskSection("*x###")    -> kind "@@@@@", fill "xxxxx", 5 integer places
MaskLayout ScanMaskSection(TextView section, char* layoutTexts);
