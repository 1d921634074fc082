// The general text of a number: fifteen significant digits, fixed or exponent
// notation, no trailing zeros after a point.
#include "GenerateDigits.h"

#include "WriteDigits.h"

namespace {

constexpr int kGeneralDigits = 15;

// Plain loops: the texts are at most fifteen characters.
char* WriteZeros(char* out, int count) {
  while (count-- > 0) *out++ = '0';
  return out;
}

char* WriteBytes(char* out, const char* bytes, int count) {
  while (count-- > 0) *out++ = *bytes++;
  return out;
}

// Exponent notation: d.ddddE+x with one to four exponent digits.
char* WriteExponentNotation(char* out, const char* digits, int count, int32_t exponent) {
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    out = WriteBytes(out, digits + 1, count - 1);
  }
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const uint32_t magnitude = exponent < 0 ? 0 - static_cast<uint32_t>(exponent) : exponent;
  return out + WriteDecimalDigits(magnitude, out);
}

}  // namespace

SignificantDigitsResult SignificantDigits(long double value, char* buffer) {
  const DigitsResult digits = GenerateDigits(value, kGeneralDigits, buffer + 1);
  buffer[0] = digits.negative ? '-' : ' ';
  int32_t count = kGeneralDigits;
  while (count > 0 && buffer[count] == '0') --count;
  if (count == 0) return {0, 0, 2};
  return {count, digits.exponent - count, static_cast<uint32_t>(count) + 1};
}

uint32_t GeneralNumberText(long double value, char* destination) {
  char buffer[kGeneralDigits + 2];
  const SignificantDigitsResult significant = SignificantDigits(value, buffer);
  const int count = significant.count;
  const int32_t last = significant.lastDigitExponent;
  const int32_t exponent = last + count;  // digits before the point
  const char* digits = buffer + 1;
  char* out = destination;
  *out++ = buffer[0];
  if (count == 0) {
    *out++ = '0';
  } else if (last == 0) {
    // An integer with a nonzero last digit.
    out = WriteBytes(out, digits, count);
  } else if (last > 0) {
    // An integer with trailing zeros; beyond fifteen digits, exponent notation.
    if (exponent <= kGeneralDigits) {
      out = WriteBytes(out, digits, count);
      out = WriteZeros(out, last);
    } else {
      out = WriteExponentNotation(out, digits, count, exponent - 1);
    }
  } else if (-last > kGeneralDigits) {
    // More than fifteen places after the point.
    out = WriteExponentNotation(out, digits, count, exponent - 1);
  } else if (count <= -last) {
    // Below 1: no "0" before the point.
    *out++ = '.';
    out = WriteZeros(out, -last - count);
    out = WriteBytes(out, digits, count);
  } else {
    out = WriteBytes(out, digits, exponent);
    *out++ = '.';
    out = WriteBytes(out, digits + exponent, -last);
  }
  *out++ = ' ';
  return static_cast<uint32_t>(out - destination);
}
