// Unnormals (leading significand bit clear under a nonzero exponent field)
// become the value they denote, so that comparisons and scaling see an
// ordinary number instead of an operand the unit rejects as invalid.
#pragma once
#include "ExtendedReal.h"

//   NormalizeExtended(exponent 0x3FFF, significand 0x4000000000000000) -> 0.5
//   NormalizeExtended(exponent 0x0003, significand 0x0000000000000001) -> a denormal
//   NormalizeExtended(exponent 0x4000, significand 0)                  -> +0
inline long double NormalizeExtended(long double value) {
  ExtendedBits bits = BitsOfExtended(value);
  const int exponent = bits.signExponent & 0x7FFF;
  const uint64_t leadingBit = uint64_t{1} << 63;
  if (exponent == 0 || exponent == 0x7FFF || (bits.significand & leadingBit)) return value;
  const uint16_t sign = bits.signExponent & 0x8000;
  if (bits.significand == 0) return ExtendedFromBits({sign, 0});
  int shift = __builtin_clzll(bits.significand);
  // Below the normal range the value is a denormal, whose field 0 stands for 1.
  if (exponent - shift < 1) shift = exponent - 1;
  bits.significand <<= shift;
  const int normalized = (bits.significand & leadingBit) ? exponent - shift : 0;
  return ExtendedFromBits({static_cast<uint16_t>(sign | normalized), bits.significand});
}
