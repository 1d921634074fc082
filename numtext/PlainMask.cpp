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
  uint32_t integerPlaces = 0;
  uint32_t fractionPlaces = 0;
  bool point = false;
  for (uint32_t at = 0; at < mask.length; ++at) {
    const char c = mask.bytes[at];
    if (c == '#')
      ++(point ? fractionPlaces : integerPlaces);
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  if (integerPlaces == 0 || fractionPlaces > 17) return false;
  plain = {fractionPlaces, point};
  return true;
}

int32_t FormatPlainMask(long double value, PlainMask plain, char* out) {
  const DigitInteger d = GenerateDigitInteger(value);
  const int32_t fractionPlaces = static_cast<int32_t>(plain.fractionPlaces);
  // 1. Positions [0, E + F) of the digits are kept: q, with a carry making it
  //    10^(E + F), and with E <= 0 just the fraction digits.
  const int32_t kept = d.exponent + fractionPlaces;
  if (d.valueClass == ValueClass::Infinity || kept > 18) return -1;
  const uint64_t q = RoundedToKept(d.digits, 18 - kept);
  // 2. The integer digits ("0" below 1) and the fraction digits, which are
  //    shown up to the last nonzero one. q stays below 10^18.
  const int keptDigits = kept > 0 ? kept + (q == IntegerPowersOfTen[kept] ? 1 : 0) : 1;
  const int integerDigits = keptDigits > fractionPlaces ? keptDigits - fractionPlaces : 1;
  uint64_t rest = q;
  int fractionDigits = fractionPlaces;
  while (fractionDigits > 0 && rest % 10 == 0) {
    rest /= 10;
    --fractionDigits;
  }
  // 3. Written from the right; a value that rounds to a lone "0" shows no sign.
  const bool sign = d.negative && !(fractionPlaces == 0 && q == 0);
  const int32_t length = sign + integerDigits + plain.point + fractionDigits;
  char* at = out + length;
  for (int i = 0; i < fractionDigits; ++i) {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if (plain.point) *--at = '.';
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (sign) *--at = '-';
  return length;
}
