// Decimal digits of unsigned integers, written from the right two at a time:
// the one digit writer of the digit generator and the mask renderers.
#pragma once
#include <cstdint>
#include <cstring>

#include "DigitPairs.h"

// The `count` (at most 9) last digits of x, leading zeros included.
inline void WriteShortDigits(uint32_t x, int32_t count, char* out) {
  while (count >= 2) {
    count -= 2;
    std::memcpy(out + count, DigitPairs[x % 100], 2);
    x /= 100;
  }
  if (count) out[0] = static_cast<char>('0' + x % 10);
}

// The `count` (at most 20) last digits of v, leading zeros included; nine
// at a time in 32-bit arithmetic, cheaper on the 32-bit target, and in
// independent parts the processor can overlap.
//   WriteDigits(4932, 6, out)               -> "004932"
//   WriteDigits(314159011840820312, 4, out) -> "0312"
inline void WriteDigits(uint64_t v, int32_t count, char* out) {
  while (count > 9) {
    count -= 9;
    WriteShortDigits(static_cast<uint32_t>(v % 1000000000), 9, out + count);
    v /= 1000000000;
  }
  WriteShortDigits(static_cast<uint32_t>(v), count, out);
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
