// Rounding the digit string to the places of a mask, half to even.
#include "RoundedDigits.h"

namespace {

constexpr int64_t kLeading = 19;

char DigitAt(const DecimalDigits& d, int64_t position) {
  return position >= 0 && position < kLeading ? d.leading[position] : '0';
}

// Positions [from, to) of D: zeros, the stored characters, zeros.
void CopyDigits(const DecimalDigits& d, int64_t from, int64_t to, char* out) {
  const int64_t first = from > 0 ? from : 0;
  const int64_t last = to < kLeading ? to : kLeading;
  int64_t p = from;
  for (; p < first && p < to; ++p) *out++ = '0';
  for (; p < last; ++p) *out++ = d.leading[p];
  for (; p < to; ++p) *out++ = '0';
}

// Whether digits ending before `dropped` round up: above "5" always; at
// exactly "5" when any later digit is nonzero, else only after an odd
// `lastKept` (none: 0).
bool RoundsUp(const DecimalDigits& d, int64_t dropped, char lastKept) {
  const char digit = DigitAt(d, dropped);
  if (digit != '5') return digit > '5';
  for (int64_t p = dropped + 1; p < kLeading; ++p)
    if (d.leading[p] != '0') return true;
  return lastKept != 0 && ((lastKept - '0') & 1);
}

// Copies and rounds positions [from, to); true when the carry ran out of the
// first copied digit (or there was none to take it).
bool CopyRounded(const DecimalDigits& d, int64_t from, int64_t to, char* out) {
  const int64_t count = to - from;
  CopyDigits(d, from, to, out);
  if (!RoundsUp(d, to, count > 0 ? out[count - 1] : 0)) return false;
  for (int64_t i = count - 1; i >= 0; --i) {
    if (out[i] != '9') {
      ++out[i];
      return false;
    }
    out[i] = '0';
  }
  return true;
}

}  // namespace

KeptDigits KeepFixedFormDigits(const DecimalDigits& d, int32_t fractionPlaces, char* room) {
  // Integer digits are positions [0, E), fraction digits [E, ...); with
  // E < 0 the fraction starts with -E zeros, which are positions [E, 0).
  const int64_t e = d.exponent;
  const int64_t from = e < 0 ? e : 0;
  const int64_t to = e + fractionPlaces;
  // Rounded on fraction digit F + 1 and cut there.
  const bool carry = CopyRounded(d, from, to, room + 1);
  // A carry widens the integer digits; none at all become "0".
  if (carry || e <= 0) {
    room[0] = carry ? '1' : '0';
    return {room, to - from + 1};
  }
  return {room + 1, to - from};
}

bool KeepExponentFormDigits(const DecimalDigits& d, int64_t count, char* room) {
  const bool carry = CopyRounded(d, 0, count, room);
  if (carry) room[0] = '1';
  return carry;
}
