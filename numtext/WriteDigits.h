// Decimal digits of unsigned integers, written from the right two at a time:
// the one digit writer of the digit generator and the mask renderers.
#pragma once
#include <cstdint>
#include <cstring>

#include "DigitPairs.h"

// The last `count` digits of v, leading zeros included, two at a time from
// the right; returns the digits left over, v / 10^count.
template <typename Unsigned>
Unsigned WriteLastDigits(Unsigned v, int32_t count, char* out) {
  while (count >= 2) {
    count -= 2;
    std::memcpy(out + count, DigitPairs[v % 100], 2);
    v /= 100;
  }
  if (count) {
    out[0] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return v;
}

// Writes the last `count` digits of v to `out`, leading zeros included, and
// returns the digits left over, v / 10^count:
//   WriteDigits(4932, 6, out)   -> "004932", returns 0
//   WriteDigits(3142, 1, out)   -> "2", returns 314
inline uint64_t WriteDigits(uint64_t v, int32_t count, char* out) {
  // In 32-bit arithmetic where the digits allow: it is cheaper, and nine
  // digits split off first do not wait for those above them.
  while (count > 9) {
    count -= 9;
    WriteLastDigits(static_cast<uint32_t>(v % 1000000000), 9, out + count);
    v /= 1000000000;
  }
  if (v <= UINT32_MAX) return WriteLastDigits(static_cast<uint32_t>(v), count, out);
  return WriteLastDigits(v, count, out);
}

// The digits of v without leading zeros (room for 20); returns their count:
//   WriteDecimalDigits(0, out)    -> "0", 1
//   WriteDecimalDigits(4932, out) -> "4932", 4
inline int32_t WriteDecimalDigits(uint64_t v, char* out) {
  int32_t count = 1;
  for (uint64_t rest = v / 10; rest != 0; rest /= 10) ++count;
  WriteDigits(v, count, out);
  return count;
}
