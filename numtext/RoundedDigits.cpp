// Rounding the digit string to the places of a mask, half to even.
#include "RoundedDigits.h"

#include <cstring>

#include "RoundOffDigits.h"
#include "WriteDigits.h"

namespace {

// Positions [0, end) of D as one integer, rounded on position `end`, and the
// zeros that follow it: up to the stored digits a carry may make it 10^end;
// beyond them it is all the digits, then end - count zeros. An infinity's
// nineteen nines always keep a digit (E = 999, and the exponent form keeps
// at least one), so at most eighteen are rounded off.
struct DigitsBefore {
  uint64_t digits;
  int64_t zerosAfter;
};

DigitsBefore RoundBefore(const DecimalDigits& d, int64_t end) {
  if (end >= d.count) return {d.digits, end - d.count};
  return {RoundOffDigits(d.digits, static_cast<int32_t>(d.count - end)), 0};
}

// `width` characters: zeros, the digits right-aligned, then the zeros after them.
void WriteKept(DigitsBefore kept, int64_t width, char* out) {
  const int64_t digitsEnd = width - kept.zerosAfter;
  const int64_t written = digitsEnd < 20 ? digitsEnd : 20;
  std::memset(out, '0', static_cast<size_t>(digitsEnd - written));
  WriteDigits(kept.digits, static_cast<int32_t>(written), out + digitsEnd - written);
  std::memset(out + digitsEnd, '0', static_cast<size_t>(kept.zerosAfter));
}

}  // namespace

KeptDigits KeepFixedFormDigits(const DecimalDigits& d, int32_t fractionPlaces, char* digitBuffer) {
  // Integer digits are positions [0, E), fraction digits [E, ...); with
  // E < 0 the fraction starts with -E zeros, which are positions [E, 0).
  const int64_t e = d.exponent;
  const int64_t from = e < 0 ? e : 0;
  const int64_t to = e + fractionPlaces;
  // Rounded on fraction digit F + 1 and cut there. A carry widens the
  // integer digits; none at all become "0".
  const DigitsBefore kept = RoundBefore(d, to);
  const bool carry = from == 0 && to < d.count && kept.digits == IntegerPowersOfTen[to];
  const int64_t count = to - from + (carry || e <= 0 ? 1 : 0);
  WriteKept(kept, count, digitBuffer);
  return {digitBuffer, count};
}

bool KeepExponentFormDigits(const DecimalDigits& d, int64_t count, char* digitBuffer) {
  DigitsBefore kept = RoundBefore(d, count);
  const bool carry = count < d.count && kept.digits == IntegerPowersOfTen[count];
  if (carry) kept.digits = IntegerPowersOfTen[count - 1];
  WriteKept(kept, count, digitBuffer);
  return carry;
}
