// Text to number: blanks, then a decimal number or an "&" radix integer.
#include "TextToNumber.h"

#include "RadixInteger.h"
#include "ScaleByPowerOfTen.h"

namespace {

// What every decimal text too large for the scanner's range gives; not an infinity.
constexpr long double kOverflowValue = 0x1p127L;
// The decimal exponent (number as 0.d1d2...) at which overflow and underflow start.
constexpr int64_t kDecimalExponentLimit = 4933;
constexpr int64_t kMantissaDigits = 18;
constexpr int kWrittenExponentLimit = 9999;

bool IsDigit(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0' < 10u; }
unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
long double WithSign(long double value, bool negative) { return negative ? -value : value; }

// Advances over spaces, tabs and line feeds. A carriage return is no blank.
TextView SkipBlanks(TextView text) {
  while (text.length != 0 && IsBlank(*text.bytes)) {
    ++text.bytes;
    --text.length;
  }
  return text;
}

// Appends a run of digits to the mantissa while it holds fewer than 18
// significant digits, and counts the whole run. Returns where the run ends.
const char* ScanSignificantDigits(const char* p, const char* end, uint64_t& mantissa,
                                  int64_t& count) {
  for (; count < kMantissaDigits && p != end && IsDigit(*p); ++p, ++count)
    mantissa = mantissa * 10 + DigitValue(*p);
  const char* const dropped = p;
  while (p != end && IsDigit(*p)) ++p;
  count += p - dropped;
  return p;
}

// The signed exponent after an exponent letter: an optional sign, then digits,
// the magnitude held at 9999. No digits read as 0.
int ReadWrittenExponent(const char* p, const char* end) {
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  int magnitude = 0;
  for (; p != end && IsDigit(*p); ++p)
    magnitude = magnitude < 1000 ? magnitude * 10 + static_cast<int>(DigitValue(*p))
                                 : kWrittenExponentLimit;
  return negative ? -magnitude : magnitude;
}

// mantissa * 10^scale with one multiplication or division by an assembled power.
long double ScaleMantissa(uint64_t mantissa, int64_t scale) {
  // Below 10^18, so the signed conversion is exact and cheaper than the unsigned one.
  const long double value = static_cast<long double>(static_cast<int64_t>(mantissa));
  if (scale > 0) return value * ScaleByPowerOfTen(1, static_cast<int16_t>(scale));
  if (scale < 0) return value / ScaleByPowerOfTen(1, static_cast<int16_t>(-scale));
  return value;
}

// One left-to-right pass. The number is 0.d1d2... * 10^(point + exponent).
long double ParseDecimalText(TextView text) {
  const char* p = text.bytes;
  const char* const end = p + text.length;
  // Step 1-2: nothing is 0; one optional sign.
  if (p == end) return 0;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Step 3a: zeros and a point before the first significant digit. A zero
  // after the point lowers the point position by one. Without a significant
  // digit ("-", "0.00", "+-5") the value is a signed zero.
  int64_t point = 0;
  bool pointSeen = false;
  for (;; ++p) {
    if (p == end) return WithSign(0, negative);
    if (*p == '0') {
      if (pointSeen) --point;
    } else if (*p == '.' && !pointSeen) {
      pointSeen = true;
    } else {
      break;
    }
  }
  if (!IsDigit(*p)) return WithSign(0, negative);
  // Step 3b: the significant digits, the point among them or before them.
  uint64_t mantissa = 0;
  int64_t count = 0;
  p = ScanSignificantDigits(p, end, mantissa, count);
  if (!pointSeen) {
    point = count;
    if (p != end && *p == '.') p = ScanSignificantDigits(p + 1, end, mantissa, count);
  }
  // Step 4: an exponent only after an exponent letter.
  const int64_t exponent = p != end && IsExponentLetter(*p) ? ReadWrittenExponent(p + 1, end) : 0;
  // Step 5: out of range on either side, else one scaling of the exact mantissa.
  const int64_t decimalExponent = point + exponent;
  if (decimalExponent >= kDecimalExponentLimit) return WithSign(kOverflowValue, negative);
  if (decimalExponent <= -kDecimalExponentLimit) return WithSign(0, negative);
  const int64_t held = count < kMantissaDigits ? count : kMantissaDigits;
  return WithSign(ScaleMantissa(mantissa, decimalExponent - held), negative);
}

unsigned RadixOfLetter(char c) {
  for (const RadixLetter& entry : RadixLetterTable)
    if (entry.letter == c) return entry.radix;
  return 0;
}

// At the "&": a radix letter (or octal, the character being the first digit),
// then the digits. Anything malformed is 0, never a partial value.
long double ParseRadixText(TextView text) {
  const char* p = text.bytes + 1;
  uint32_t remaining = text.length - 1;
  if (remaining == 0) return 0;
  unsigned radix = RadixOfLetter(*p);
  if (radix != 0) {
    ++p;
    --remaining;
  } else {
    radix = 8;
  }
  int64_t value;
  if (!ReadRadixInteger(p, remaining, radix, value)) return 0;
  return static_cast<long double>(value);
}

}  // namespace

long double TextToNumber(TextView text) {
  text = SkipBlanks(text);
  if (text.length != 0 && text.bytes[0] == '&') return ParseRadixText(text);
  return ParseDecimalText(text);
}
