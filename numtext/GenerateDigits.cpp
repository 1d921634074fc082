// Decimal digits from one scaling by a power of ten.
#include "GenerateDigits.h"

#include <cmath>
#include <cstring>

#include "DigitPairs.h"
#include "ExtendedReal.h"
#include "NormalizeExtended.h"
#include "PowerOfTenTable.h"
#include "ScaleByPowerOfTen.h"

namespace {

enum class ValueClass { Zero, Infinity, Finite };

ValueClass ClassOf(ExtendedBits bits) {
  const int exponent = bits.signExponent & 0x7FFF;
  if (exponent == 0) return ValueClass::Zero;
  // Only the top 16 significand bits tell an infinity from a NaN.
  if (exponent == 0x7FFF)
    return (bits.significand >> 48) == 0x8000 ? ValueClass::Infinity : ValueClass::Zero;
  return ValueClass::Finite;
}

// Round to nearest, ties to even, for 0 <= x: from 2^63 on every value is an
// integer, below it adding 2^63 leaves no fraction bits.
long double RoundToInteger(long double x) {
  const long double twoTo63 = 0x1p63L;
  return x < twoTo63 ? (x + twoTo63) - twoTo63 : x;
}

// The integer held by an integral extended value in [1, 2^64).
uint64_t IntegerOf(long double integral) {
  const ExtendedBits bits = BitsOfExtended(integral);
  const int shift = 63 - ((bits.signExponent & 0x7FFF) - 16383);
  return shift >= 0 && shift < 64 ? bits.significand >> shift : 0;
}

// floor(e * log10 2), slightly low for large |e|: the upper half of a signed
// 16 x 16 bit product with 19728 / 65536.
int32_t EstimateDecimalExponent(int32_t e) { return (e * 19728) >> 16; }

long double ScaledToEighteenDigits(long double magnitude, int32_t k) {
  return RoundToInteger(ScaleByPowerOfTen(magnitude, static_cast<int16_t>(17 - k)));
}

// The eighteen-digit integer v with 10^17 <= v < 10^18 and its exponent k:
// the magnitude is about v x 10^(k - 17).
uint64_t EighteenDigitInteger(long double magnitude, int32_t exponentField, int32_t& k) {
  constexpr long double tenTo17 = 1e17L;
  // Steps 1-3: estimate, one scaling, integer rounding.
  k = EstimateDecimalExponent(exponentField - 16383);
  long double v = ScaledToEighteenDigits(magnitude, k);
  // The estimate is one too high for some tiny exponents (2^-681, 2^-877, ...):
  // scale once more with k - 1 so that the eighteen digits are all there.
  if (v < tenTo17) v = ScaledToEighteenDigits(magnitude, --k);
  // Step 4: one digit too many.
  if (v >= PowerOfTenTable.tenToThe18) {
    v = RoundToInteger(v / 10);
    ++k;
  }
  // Step 5: v is an integer again, below 10^18 (a quotient stays below
  // 2.4 x 10^17, since k is at most one too low).
  return IntegerOf(v);
}

// The eighteen digits of 10^17 <= v < 10^18, two at a time.
void WriteEighteenDigits(uint64_t v, char* out) {
  const uint32_t halves[2] = {static_cast<uint32_t>(v / 1000000000), static_cast<uint32_t>(v % 1000000000)};
  for (uint32_t half : halves) {
    const uint32_t low8 = half % 100000000;
    *out++ = static_cast<char>('0' + half / 100000000);
    const uint32_t high4 = low8 / 10000;
    const uint32_t low4 = low8 % 10000;
    std::memcpy(out, DigitPairs[high4 / 100], 2);
    std::memcpy(out + 2, DigitPairs[high4 % 100], 2);
    std::memcpy(out + 4, DigitPairs[low4 / 100], 2);
    std::memcpy(out + 6, DigitPairs[low4 % 100], 2);
    out += 8;
  }
}

// Step 8: round the kept digits on R, looking only at R and its predecessor.
// Returns true when the carry ran past the first digit.
bool RoundOnLastDigit(char* digits, int kept, char r) {
  const bool up = r > '5' || (r == '5' && ((digits[kept - 1] - '0') & 1));
  if (!up) return false;
  for (int i = kept - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  return true;
}

}  // namespace

DigitsResult GenerateDigits(long double value, uint16_t wanted, char* buffer) {
  ExtendedBits bits = BitsOfExtended(value);
  if (!(bits.significand >> 63)) bits = BitsOfExtended(value = NormalizeExtended(value));
  const bool signBit = (bits.signExponent & 0x8000) != 0;
  switch (ClassOf(bits)) {
    case ValueClass::Zero:
      std::memset(buffer, '0', wanted);
      buffer[wanted] = '\0';
      return {1, false, true};
    case ValueClass::Infinity:
      std::memset(buffer, '9', wanted);
      buffer[wanted] = '\0';
      return {999, signBit, false};
    case ValueClass::Finite:
      break;
  }
  int32_t k;
  const uint64_t v = EighteenDigitInteger(std::fabs(value), bits.signExponent & 0x7FFF, k);
  // Steps 6-7: eighteen digits and two guard zeros, of which the first
  // min(wanted, 19) are kept; the next one is R. From 19 on, R is a guard zero
  // and step 8 changes nothing.
  if (wanted >= 19) {
    WriteEighteenDigits(v, buffer);
    buffer[18] = '0';
    buffer[19] = '\0';
    return {k + 1, signBit, false};
  }
  char sequence[19];
  WriteEighteenDigits(v, sequence);
  sequence[18] = '0';
  std::memcpy(buffer, sequence, wanted);
  buffer[wanted] = '\0';
  // Step 8.
  if (RoundOnLastDigit(buffer, wanted, sequence[wanted])) ++k;
  // Step 9.
  return {k + 1, signBit, false};
}
