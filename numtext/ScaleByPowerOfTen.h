// Multiplies an extended value by a power of ten assembled from the tables
// of PowerOfTenTable.h.
#pragma once
#include <cstdint>

#include "PowerOfTenTable.h"

// 10^a for a in 0 .. 8191, exact up to 10^27: up to 10^18 the integer entry;
// beyond, the exact 10^(a mod 8), then one multiplication per set bit of
// a / 8, lowest first.
//   PowerOfTen(5)  -> 100000
//   PowerOfTen(27) -> 1e27 (exact)
inline long double PowerOfTen(unsigned a) {
  // Below 2^63, so the entries load as signed 64-bit integers, the cheap conversion.
  if (a < 19) return static_cast<int64_t>(IntegerPowersOfTen[a]);
  long double p = static_cast<int64_t>(IntegerPowersOfTen[a % 8]);
  for (unsigned bits = a / 8, j = 0; bits != 0; bits >>= 1, ++j)
    if (bits & 1) p *= ExtendedPowersOfTen[j];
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
  const long double top = ExtendedPowersOfTen[9];
  if (n > 4096) {
    x *= top;
    n = static_cast<int16_t>(n - 4096);
  } else if (n < -4096) {
    x /= top;
    n = static_cast<int16_t>(n + 4096);
  }
  if (n == 0) return x;
  const long double p = PowerOfTen(n < 0 ? -n : n);
  return n > 0 ? x * p : x / p;
}

