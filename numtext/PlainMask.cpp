// Plain masks from the digit integer. With only optional places, the general
// renderer's text reduces to: the sign, every integer digit (places left
// empty or widened as needed), the point, and the fraction digits without
// their trailing zeros, whose places stay empty.
#include "PlainMask.h"

#include "GenerateDigits.h"

namespace {

// v / Unit. A constant divisor compiles to a multiplication; dividing by a
// variable power would cost as much as all the rest of the plain way.
template <uint64_t Unit>
uint64_t QuotientBy(uint64_t v) {
  return v / Unit;
}

constexpr uint64_t (*kQuotients[19])(uint64_t) = {
    nullptr,
    QuotientBy<10>,
    QuotientBy<100>,
    QuotientBy<1000>,
    QuotientBy<10000>,
    QuotientBy<100000>,
    QuotientBy<1000000>,
    QuotientBy<10000000>,
    QuotientBy<100000000>,
    QuotientBy<1000000000>,
    QuotientBy<10000000000>,
    QuotientBy<100000000000>,
    QuotientBy<1000000000000>,
    QuotientBy<10000000000000>,
    QuotientBy<100000000000000>,
    QuotientBy<1000000000000000>,
    QuotientBy<10000000000000000>,
    QuotientBy<100000000000000000>,
    QuotientBy<1000000000000000000>,
};

// v without its `dropped` last digits, rounded half to even on them: the
// general rounding, since the digit after the eighteenth is always "0".
// Dropping more than eighteen drops a leading "0" too, which never rounds up.
uint64_t RoundedToKept(uint64_t v, int32_t dropped) {
  if (dropped == 0) return v;
  if (dropped > 18) return 0;
  const uint64_t unit = IntegerPowersOfTen[dropped];
  const uint64_t q = kQuotients[dropped](v);
  const uint64_t r = v - q * unit;
  return q + (r > unit / 2 || (r == unit / 2 && (q & 1)) ? 1 : 0);
}

}  // namespace

bool ReadPlainMask(TextView mask, PlainMask& plain) {
  // Everything before the point is "#", and so everything after it.
  uint32_t point = mask.length;
  for (uint32_t at = 0; at < mask.length; ++at) {
    if (mask.bytes[at] == '#') continue;
    if (mask.bytes[at] != '.' || point != mask.length) return false;
    point = at;
  }
  const uint32_t fractionPlaces = point < mask.length ? mask.length - point - 1 : 0;
  if (point == 0 || fractionPlaces > 17) return false;
  plain = {fractionPlaces, point < mask.length};
  return true;
}

bool RoundForPlainMask(long double value, PlainMask plain, PlainText& text) {
  const DigitInteger d = GenerateDigitInteger(value);
  const int32_t fractionPlaces = static_cast<int32_t>(plain.fractionPlaces);
  // 1. Positions [0, E + F) of the digits are kept: q, with a carry making it
  //    10^(E + F), and with E <= 0 just the fraction digits.
  const int32_t kept = d.exponent + fractionPlaces;
  if (d.valueClass == ValueClass::Infinity || kept > 18) return false;
  const uint64_t q = RoundedToKept(d.digits, 18 - kept);
  // 2. The integer digits ("0" below 1) and the fraction digits, which are
  //    shown up to the last nonzero one. q stays below 10^18.
  const int keptDigits = kept > 0 ? kept + (q == IntegerPowersOfTen[kept] ? 1 : 0) : 1;
  const int integerDigits = keptDigits > fractionPlaces ? keptDigits - fractionPlaces : 1;
  text.digits = q;
  text.fractionDigits = fractionPlaces;
  while (text.fractionDigits > 0 && text.digits % 10 == 0) {
    text.digits /= 10;
    --text.fractionDigits;
  }
  // 3. A value that rounds to a lone "0" shows no sign.
  text.sign = d.negative && !(fractionPlaces == 0 && q == 0);
  text.point = plain.point;
  text.length = text.sign + integerDigits + text.point + text.fractionDigits;
  return true;
}

DynString PlainMaskText(const PlainText& text) {
  DynString result = DynString::Allocate(static_cast<uint32_t>(text.length));
  if (result.Empty()) return result;
  // Written from the right: fraction digits, point, integer digits, sign.
  char* at = result.MutableBytes() + text.length;
  uint64_t rest = text.digits;
  for (int i = 0; i < text.fractionDigits; ++i) {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if (text.point) *--at = '.';
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (text.sign) *--at = '-';
  return result;
}
