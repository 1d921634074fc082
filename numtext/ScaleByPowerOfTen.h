// Multiplies an extended value by a power of ten assembled from PowerOfTenTable.
#pragma once
#include <cstdint>

// x * 10^n for n in -8192 .. 8192, in extended precision with one final
// multiplication or division:
//   ScaleByPowerOfTen(15, 2)  -> 1500
//   ScaleByPowerOfTen(1, -4)  -> 1 / 10000 (the quotient, not a product of tenths)
long double ScaleByPowerOfTen(long double x, int16_t n);
