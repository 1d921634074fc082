// Text to number: blanks, then a decimal number or an "&" radix integer.
#include "TextToNumber.h"

#include <cstring>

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

// Long digit runs go eight at a time: the bytes are read as one little-endian
// word, first character lowest.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "digit words are read little-endian");

// The eight bytes at p, each less '0', when all eight are digits.
bool ReadEightDigits(const char* p, uint64_t& digits) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  digits = word - 0x3030303030303030u;
  // A byte below '0' borrows into its high bit; one above '9' carries into it.
  return (((word + 0x4646464646464646u) | digits) & 0x8080808080808080u) == 0;
}

// The eight digits as one number, the first the most significant: pairs of
// digits, then pairs of pairs, then the two halves.
uint32_t ValueOfEightDigits(uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  digits = ((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
            ((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >>
           32;
  return static_cast<uint32_t>(digits);
}

// Appends a run of digits to the mantissa while it holds fewer than 18
// significant digits, and counts the whole run. Returns where the run ends.
const char* ScanSignificantDigits(const char* p, const char* end, uint64_t& mantissa,
                                  int64_t& count) {
  const char* const start = p;
  uint64_t digits;
  // Digits the mantissa still takes, eight at a time where possible.
  const int64_t placesLeft = count < kMantissaDigits ? kMantissaDigits - count : 0;
  const char* const mantissaEnd = end - p > placesLeft ? p + placesLeft : end;
  for (; mantissaEnd - p >= 8 && ReadEightDigits(p, digits); p += 8)
    mantissa = mantissa * 100000000 + ValueOfEightDigits(digits);
  for (; p != mantissaEnd && IsDigit(*p); ++p) mantissa = mantissa * 10 + DigitValue(*p);
  // The digits beyond the 18th are only counted.
  if (p == mantissaEnd) {
    while (end - p >= 8 && ReadEightDigits(p, digits)) p += 8;
    while (p != end && IsDigit(*p)) ++p;
  }
  count += p - start;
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
  // "2.0" is 20 / 10: zeros divided off in integers first leave the same
  // quotient, as long as both powers are exact (up to 10^27), and spare a division.
  for (; scale < 0 && scale >= -27 && mantissa % 10 == 0; ++scale) mantissa /= 10;
  // Below 10^18, so the signed conversion is exact and cheaper than the unsigned one.
  const long double value = static_cast<long double>(static_cast<int64_t>(mantissa));
  if (scale == 0) return value;
  // The power ScaleByPowerOfTen(1, |scale|) would give, without the call up to 10^4096.
  const int16_t magnitude = static_cast<int16_t>(scale < 0 ? -scale : scale);
  const long double power = magnitude > 4096 ? ScaleByPowerOfTen(1, magnitude)
                                             : PowerOfTen(static_cast<unsigned>(magnitude));
  return scale > 0 ? value * power : value / power;
}

// One left-to-right pass. The number is 0.d1d2... * 10^(point + exponent).
long double ParseDecimalText(TextView text) {
  const char* p = text.bytes;
  const char* const end = p + text.length;
  // Nothing is 0; one optional sign.
  if (p == end) return 0;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Zeros and a point before the first significant digit. A zero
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
  // The significant digits, the point among them or before them.
  uint64_t mantissa = 0;
  int64_t count = 0;
  for (;;) {
    p = ScanSignificantDigits(p, end, mantissa, count);
    if (pointSeen) break;
    point = count;
    if (p == end || *p != '.') break;
    pointSeen = true;
    ++p;
  }
  // An exponent only after an exponent letter.
  const int64_t exponent = p != end && IsExponentLetter(*p) ? ReadWrittenExponent(p + 1, end) : 0;
  // Out of range on either side, else one scaling of the exact mantissa.
  const int64_t decimalExponent = point + exponent;
  if (decimalExponent >= kDecimalExponentLimit) return WithSign(kOverflowValue, negative);
  if (decimalExponent <= -kDecimalExponentLimit) return WithSign(0, negative);
  const int64_t digitsInMantissa = count < kMantissaDigits ? count : kMantissaDigits;
  return WithSign(ScaleMantissa(mantissa, decimalExponent - digitsInMantissa), negative);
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
