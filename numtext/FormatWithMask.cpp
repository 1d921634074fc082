// Number to text under a format mask: section choice, digits, rounding to the
// section's places, placement.
#include "FormatWithMask.h"

#include "WriteDigits.h"
#include "GenerateDigits.h"
#include "MaskLayout.h"
#include "MaskSections.h"
#include "NormalizeExtended.h"
#include "PlaceDigits.h"
#include "PlainMask.h"
#include "RoundedDigits.h"
#include "ScratchArea.h"

namespace {

// Sections this long would overflow the layout's 32-bit counters.
constexpr uint32_t kLongestSection = 0x1FFFFFFF;

// The general number text without its trailing blank, and without the
// leading blank of a non-negative number: 5 -> "5", -5 -> "-5", 0.05 -> ".05".
DynString GeneralForm(long double value) {
  char text[24];
  const uint32_t length = GeneralNumberText(value, text);
  const uint32_t skip = text[0] == ' ' ? 1 : 0;
  return DynString::Copy(TextView{text + skip, length - 1 - skip});
}

// Section 1 for positive values, section 3 (when given) for zero, section 2
// for negative values and NaNs unless the mask has a single section; section 2
// shows the magnitude.
TextView ChooseSection(const MaskSections& sections, long double& value) {
  if (value > 0) return sections.part[0];
  if (value == 0) return sections.separators >= 2 && sections.part[2].length > 0 ? sections.part[2] : sections.part[0];
  // Negative, or unordered (a NaN).
  if (sections.separators == 0 || sections.onlySeparatorIsLast) return sections.part[0];
  value = -value;
  return sections.part[1];
}

// The digits rounded to a layout: the kept digits, the shown exponent X
// (exponent form) and whether a "-" is pending.
struct RoundedMantissa {
  KeptDigits kept;
  int64_t shownExponent;
  bool negative;
};

// Rounds the digits to the layout's places; false when no memory is left.
bool RoundToLayout(const MaskLayout& layout, const DecimalDigits& digits, ScratchArea& keptArea,
                   RoundedMantissa& mantissa) {
  const int64_t e = digits.exponent;
  const bool exponentForm = layout.exponentForm != 0;
  const int64_t count = exponentForm ? int64_t{layout.integerPlaces} + layout.fractionPlaces
                                     : (e > 0 ? e : 0) + layout.fractionPlaces + 1;
  if (!keptArea.Reserve(static_cast<uint64_t>(count))) return false;
  mantissa.kept = {keptArea.Bytes(), count};
  mantissa.shownExponent = e - layout.integerPlaces;
  if (exponentForm) {
    if (KeepExponentFormDigits(digits, count, mantissa.kept.digits)) ++mantissa.shownExponent;
  } else {
    mantissa.kept = KeepFixedFormDigits(digits, layout.fractionPlaces, mantissa.kept.digits);
  }
  // A value that rounds to a lone "0" shows no sign.
  const KeptDigits& kept = mantissa.kept;
  mantissa.negative = digits.negative && !(kept.count == 1 && kept.digits[0] == '0');
  return true;
}

// The exponent part placed first, at the right end, then the mantissa left
// of it; the result allocated once at its length.
DynString PlaceLayout(const MaskLayout& layout, const RoundedMantissa& mantissa) {
  char exponentDigits[20];
  int32_t exponentCount = 0;
  int32_t mantissaEnd = layout.positions;
  if (layout.exponentForm != 0) {
    const int64_t x = mantissa.shownExponent;
    exponentCount = WriteDecimalDigits(x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x),
                                       exponentDigits);
    mantissaEnd = layout.exponentStart;
  }
  const int32_t exponentPositions = layout.positions - mantissaEnd;
  const int64_t bound = PlacementBound(mantissaEnd, mantissa.kept.count, layout.zeroPlaces) +
                        PlacementBound(exponentPositions, exponentCount, exponentPositions);
  ScratchArea output;
  if (bound > UINT32_MAX || !output.Reserve(static_cast<uint64_t>(bound))) return DynString();
  char* const right = output.Bytes() + bound;
  char* left = right;
  if (layout.exponentForm != 0) {
    // The exponent's sign: "-" below zero, "+" otherwise in the plus form.
    const char sign = mantissa.shownExponent < 0 ? '-' : layout.exponentForm > 0 ? '+' : 0;
    left = PlaceExponent(layout, exponentDigits, exponentCount, sign, left);
  }
  left = PlaceMantissa(layout, mantissaEnd, mantissa.kept.digits, mantissa.kept.count, mantissa.negative, left);
  return DynString::Copy(TextView{left, static_cast<uint32_t>(right - left)});
}

DynString RenderSection(long double value, TextView section) {
  if (section.length > kLongestSection) return DynString();
  ScratchArea layoutArea;
  if (!layoutArea.Reserve(3 * uint64_t{section.length})) return DynString();
  const MaskLayout layout = ScanMaskSection(section, layoutArea.Bytes());
  // A percentage shows the value times 100 (zero keeps E = 1).
  DecimalDigits digits = DigitsForMask(value);
  if (layout.percent && digits.nonzero) digits.exponent += 2;
  ScratchArea keptArea;
  RoundedMantissa mantissa;
  if (!RoundToLayout(layout, digits, keptArea, mantissa)) return DynString();
  return PlaceLayout(layout, mantissa);
}

}  // namespace

DynString FormatWithMask(long double value, TextView mask) {
  if (mask.length == 0) return GeneralForm(value);
  // The common masks take a short way to the same text (the digit generator
  // normalizes the value itself); the empty text leaves the rest to the
  // general renderer, which also gives it when no memory is left.
  if (DynString plain = FormatPlainMask(value, mask); !plain.Empty()) return plain;
  const MaskSections sections = SplitMaskSections(mask);
  value = NormalizeExtended(value);
  const TextView section = ChooseSection(sections, value);
  if (section.length == 0) return GeneralForm(value);
  return RenderSection(value, section);
}
