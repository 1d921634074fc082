// Dropping the last decimal digits of an integer, cut off or rounded half to
// even: the one rounding rule of the digit generator and the mask renderers.
#pragma once
#include <cstdint>

#include "PowerOfTenTable.h"

// v without its last `count` (0 to 18) digits, by a constant divisor for
// each count: a multiplication, where dividing by a variable power would cost
// as much as all the rest of the text of a short number. A switch rather
// than a table of functions: the indirect call was a fifth of the time.
//   DropDigits(314159, 3) -> 314
inline uint64_t DropDigits(uint64_t v, int32_t count) {
  switch (count) {
    case 0: return v;
    case 1: return v / IntegerPowersOfTen[1];
    case 2: return v / IntegerPowersOfTen[2];
    case 3: return v / IntegerPowersOfTen[3];
    case 4: return v / IntegerPowersOfTen[4];
    case 5: return v / IntegerPowersOfTen[5];
    case 6: return v / IntegerPowersOfTen[6];
    case 7: return v / IntegerPowersOfTen[7];
    case 8: return v / IntegerPowersOfTen[8];
    case 9: return v / IntegerPowersOfTen[9];
    case 10: return v / IntegerPowersOfTen[10];
    case 11: return v / IntegerPowersOfTen[11];
    case 12: return v / IntegerPowersOfTen[12];
    case 13: return v / IntegerPowersOfTen[13];
    case 14: return v / IntegerPowersOfTen[14];
    case 15: return v / IntegerPowersOfTen[15];
    case 16: return v / IntegerPowersOfTen[16];
    case 17: return v / IntegerPowersOfTen[17];
    default: return v / IntegerPowersOfTen[18];
  }
}

// v without its last `count` digits, rounded half to even on all of them:
// up when they exceed half a unit of the last kept digit, and at exactly
// half only when that digit is odd. From 19 dropped digits on (v below
// 10^18) a leading zero is dropped, which never rounds up: the result is 0.
//   RoundOffDigits(314159011840820312, 14) -> 3142
//   RoundOffDigits(125, 1) -> 12;  RoundOffDigits(135, 1) -> 14
//   RoundOffDigits(996, 1) -> 100 (the carry gains a digit)
inline uint64_t RoundOffDigits(uint64_t v, int32_t count) {
  if (count == 0) return v;
  if (count > 18) return 0;
  const uint64_t unit = IntegerPowersOfTen[count];
  const uint64_t q = DropDigits(v, count);
  const uint64_t r = v - q * unit;
  return q + (r > unit / 2 || (r == unit / 2 && (q & 1)) ? 1 : 0);
}
