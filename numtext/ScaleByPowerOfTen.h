// Multiplies an extended value by a power of ten assembled from PowerOfTenTable.
#pragma once
#include <cstdint>

#include "PowerOfTenTable.h"

// 10^a for a in 0 .. 8191: the exact 10^(a mod 8), then one multiplication
// per set bit of a / 8, lowest first. Exact up to 10^27:
//   PowerOfTen(5)  -> 100000
//   PowerOfTen(27) -> 1e27 (exact)
inline long double PowerOfTen(unsigned a) {
  // Below 2^31, so the entry loads as a signed 32-bit integer, the cheap conversion.
  long double p = static_cast<int32_t>(PowerOfTenTable.small[a % 8]);
  for (unsigned bits = a / 8, j = 0; bits != 0; bits >>= 1, ++j)
    if (bits & 1) p *= PowerOfTenTable.extended[j];
  return p;
}

// x * 10^n for n in -8192 .. 8192, in extended precision with one final
// multiplication or division:
//   ScaleByPowerOfTen(15, 2)  -> 1500
//   ScaleByPowerOfTen(1, -4)  -> 1 / 10000 (the quotient, not a product of tenths)
// Inline: the digit generator calls it once per number, and passing an
// extended argument to a call costs a store and a reload.
inline long double ScaleByPowerOfTen(long double x, int16_t n) {
  // One pre-step beyond 10^4096, which is why |n| stops at 8192.
  const long double top = PowerOfTenTable.extended[9];
  if (n > 4096) {
    x *= top;
    n = static_cast<int16_t>(n - 4096);
  } else if (n < -4096) {
    x /= top;
    n = static_cast<int16_t>(n + 4096);
  }
  if (n == 0) return x;
  // The rest in one power: the exact small one times a table entry per set bit.
  const long double p = PowerOfTen(n < 0 ? -n : n);
  return n > 0 ? x * p : x / p;
}

