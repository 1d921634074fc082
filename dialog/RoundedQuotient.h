// The rounded quotient used to turn pixels back into dialog units.
#pragma once
#include <cstdint>

// q = a / m truncated, r its remainder: q - 1 when r < 0, else q + 1 when
// 2r + 1 > m, else q. m must be positive.
//   RoundedQuotient(10 * 1024, 7168) -> 1   (1.43 rounds down)
//   RoundedQuotient(11 * 1024, 7168) -> 2   (1.57 rounds up)
//   RoundedQuotient(-1024, 7168)     -> -1  (negative remainders step down)
inline int64_t RoundedQuotient(int64_t a, int64_t m) {
  int64_t q = a / m;
  int64_t r = a % m;
  if (r < 0) return q - 1;
  return 2 * r + 1 > m ? q + 1 : q;
}
