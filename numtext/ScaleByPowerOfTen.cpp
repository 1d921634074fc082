// Scaling by powers of ten.
#include "ScaleByPowerOfTen.h"

long double ScaleByPowerOfTen(long double x, int16_t n) {
  // Step 1: one pre-step beyond 10^4096, which is why |n| stops at 8192.
  const long double top = PowerOfTenTable.extended[9];
  if (n > 4096) {
    x *= top;
    n = static_cast<int16_t>(n - 4096);
  } else if (n < -4096) {
    x /= top;
    n = static_cast<int16_t>(n + 4096);
  }
  if (n == 0) return x;
  // Step 2: the exact small power, then one table entry per set bit of a / 8.
  const long double p = PowerOfTen(n < 0 ? -n : n);
  return n > 0 ? x * p : x / p;
}
