// The decimal digits of an unsigned integer, without leading zeros.
#pragma once
#include <cstdint>

// Writes the digits to `out` (room for 20) and returns their count:
//   WriteDecimalDigits(0, out)    -> "0", 1
//   WriteDecimalDigits(4932, out) -> "4932", 4
inline int32_t WriteDecimalDigits(uint64_t value, char* out) {
  char reversed[20];
  int32_t n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int32_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}
