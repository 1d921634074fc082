#include <gtest/gtest.h>

#include <string>

#include "ExtendedReal.h"
#include "RadixInteger.h"
#include "ScaleByPowerOfTen.h"
#include "TextToNumber.h"

namespace {

constexpr long double kOverflow = 0x1p127L;  // 1.7014118346046923E+38

long double Parse(const std::string& text) {
  return TextToNumber(TextView{text.data(), static_cast<uint32_t>(text.size())});
}

// Bit-for-bit, so that -0 differs from 0 and the overflow value from its neighbours.
void ExpectSameExtended(long double actual, long double expected, const std::string& text) {
  const ExtendedBits a = BitsOfExtended(actual), e = BitsOfExtended(expected);
  EXPECT_TRUE(a.signExponent == e.signExponent && a.significand == e.significand)
      << "text \"" << text << "\": got " << actual << ", expected " << expected;
}

struct ParseCase {
  std::string text;
  long double expected;
};

void ExpectParses(const ParseCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i)
    ExpectSameExtended(Parse(cases[i].text), cases[i].expected, cases[i].text);
}

}  // namespace

TEST(TextToNumber, EdgeCases) {
  const ParseCase cases[] = {
      {"50", 50},
      {"2.0", 2},
      {" -1.5e2", -150},
      {"\t 7", 7},
      {"\n7", 7},
      {"\r7", 0},
      {"", 0},
      {"-", -0.0L},
      {"-0", -0.0L},
      {"+-5", 0},
      {"--5", -0.0L},
      {"+5", 5},
      {".5", 0.5L},
      {"0.00012", 0.00012L},
      {"007", 7},
      {"12abc", 12},
      {"1,000", 1},
      {"1 000", 1},
      {"1.2.3", 1.2L},
      {"..5", 0},
      {"5.", 5},
      {"5e", 5},
      {"1e 5", 1},
      {"1e+", 1},
      {"1e5x", 100000},
      {"2D3", 2000},
      {"2d-1", 0.2L},
      {"1E-2", 0.01L},
      {"1234567890123456789", 1234567890123456780.0L},
      {"1E4932", kOverflow},
      {"-1E5000", -kOverflow},
      {"1E-4934", 0},
      {"-1E-4934", -0.0L},
      {"1E70000", kOverflow},
      {"0E5000", 0},
      {"-0.000e-3", -0.0L},
      {std::string{'5', '\0', '5'}, 5},
      {std::string{'1', '\x80', '5'}, 1},
      {"&H1F", 31},
      {"&h1f", 31},
      {"&17", 15},
      {"&O777", 511},
      {"&Q17", 15},
      {"&B102", 2},
      {"&HZ", 0},
      {"&", 0},
      {"&H", 0},
      {"& H1F", 0},
      {" &H10", 16},
      {"&HFFFF", -1},
      {"&H0FFFF", 65535},
      {"&HFFFF&", 65535},
      {"&HFFFF%", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&HFFFFFFFF&", -1},
      {"&HFFFFFFFF&&", 4294967295.0L},
      {"&H0FFFFFFFF", 4294967295.0L},
      {"&H80000000", -2147483648.0L},
      {"&HFFFF?", 65535},
      {"&HFFFF??", 65535},
      {"&H10000000000000000", 0},
      {"&HFFFFFFFFFFFFFFFF", -1},
      {"&HFFFFFFFFFFFFFFFF?", 0},
      {"&H7FFFFFFFFFFFFFFF?", 9223372036854775807.0L},
      {"&O1777777777777777777777", -1},  // 64 one bits in 22 octal digits
      {"&O2000000000000000000000", 0},   // the 65th bit
      {"&B" + std::string(64, '1'), -1},
      {"&B1" + std::string(64, '0'), 0},
  };
  ExpectParses(cases, std::size(cases));
}

// Eighteen digits are exact, the rest truncated; the exponent holds at 9999;
// the decimal exponent t of 0.d1d2... decides overflow and underflow.
TEST(TextToNumber, DigitAndExponentLimits) {
  const ParseCase cases[] = {
      {"123456789012345678", 123456789012345678.0L},
      {"1234567890123456789999", 1234567890123456780000.0L},
      {"9999999999999999999", 9999999999999999990.0L},  // truncated, never rounded up
      {"1.23456789012345678999", 123456789012345678.0L / 100000000000000000.0L},
      {"0.000123456789012345678999", 123456789012345678.0L / 1e21L},
      {"1E4931", 1e4931L},              // t = 4932, the largest decimal exponent
      {"1E-4932", 1.0L / 1e4932L},      // t = -4931: a denormal, not 0
      {"123456789012345678E-4950", 0},  // t = -4932 but 10^4950 is no extended
      {"1E9999", kOverflow},
      {"1E-9999", 0},
      {"1E0000000000000000000000005", 100000},
      {"1E-70000", 0},
      {"2.50", 2.5L},
      {"0.10", 0.1L},
      {"1.000000000000000000", 1},
      // Trailing zeros make no difference while the divisor is exact (to 10^27)...
      {"1.00000000000000000E-9", 1e-9L},
      // ...beyond, the 18-digit mantissa is divided by the assembled 10^36, which
      // differs from 1 / 10^19 in the last bit.
      {"1.00000000000000000E-19", 1e17L / PowerOfTen(36)},
      {"0.00000000000000000001E4952", kOverflow},  // t = 4933
      {"0.0000000000000000000001E-4912", 0},       // t = -4933
  };
  ExpectParses(cases, std::size(cases));
}

// Longer than any 16-bit counter: the value is still that of the scanned text.
TEST(TextToNumber, LongTexts) {
  const std::string zeros(1000000, '0');
  const ParseCase cases[] = {
      {std::string(1000000, '1'), kOverflow},
      {"0." + zeros + "1", 0},
      {"-0." + zeros + "1", -0.0L},
      {"1." + zeros, 1},
      {zeros + "7", 7},
      {std::string(100000, ' ') + "7", 7},
      {"7" + std::string(100000, 'x'), 7},
      {"1E" + zeros + "5", 100000},
      {"1E-" + std::string(1000000, '9'), 0},
      {"&H" + zeros + "1F", 31},
      // 40,002 significant digits after 9,990 zeros: the count passes 32,767
      // and still cancels against the point position.
      {"0." + std::string(9990, '0') + "15" + std::string(40000, '0') + "E9999", 150000000},
      {std::string(40000, '9') + "E-9999", kOverflow},
      {"0." + std::string(40000, '0') + "9E9999", 0},
  };
  ExpectParses(cases, std::size(cases));
}

TEST(TextToNumber, EveryByteAfterADigit) {
  for (int b = 0; b < 256; ++b) {
    const std::string text = std::string("3") + static_cast<char>(b);
    const long double expected = b >= '0' && b <= '9' ? 30 + (b - '0') : 3;
    ExpectSameExtended(Parse(text), expected, text);
  }
}

TEST(RadixLetterTable, LettersSelectTheirRadix) {
  const std::string letters = "BbOoQqHh";
  const uint8_t radixes[] = {2, 2, 8, 8, 8, 8, 16, 16};
  ASSERT_EQ(std::size(RadixLetterTable), letters.size());
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(RadixLetterTable[i].letter, letters[i]);
    EXPECT_EQ(RadixLetterTable[i].radix, radixes[i]);
  }
}

TEST(ReadRadixDigit, DigitsLettersAndTheRadixBound) {
  struct Case {
    char c;
    unsigned radix;
    int digit;
  };
  const Case cases[] = {
      {'0', 2, 0},         {'1', 2, 1},         {'2', 2, kNoDigit},     {'7', 8, 7},
      {'8', 8, kNoDigit},  {'9', 10, 9},        {'a', 16, 10},          {'F', 16, 15},
      {'f', 16, 15},       {'g', 16, kNoDigit}, {'z', 36, 35},          {'Z', 36, 35},
      {'@', 36, kNoDigit}, {'[', 36, kNoDigit}, {'`', 36, kNoDigit},    {'{', 36, kNoDigit},
      {'/', 10, kNoDigit}, {':', 10, kNoDigit}, {'\xC1', 36, kNoDigit},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadRadixDigit(c.c, c.radix), c.digit) << c.c << " radix " << c.radix;
}

TEST(ReadRadixInteger, StaysWithinItsCount) {
  int64_t value = 42;
  EXPECT_FALSE(ReadRadixInteger("1", 0, 16, value));
  EXPECT_EQ(value, 42);
  ASSERT_TRUE(ReadRadixInteger("FFFF&&", 5, 16, value));  // the second "&" lies beyond the count
  EXPECT_EQ(value, 65535);
  ASSERT_TRUE(ReadRadixInteger("1234", 2, 8, value));
  EXPECT_EQ(value, 10);
}

TEST(ReadUnsignedInteger, ReadsUpToItsLimit) {
  struct Case {
    std::string text;
    uint32_t max;
    unsigned radix;
    bool ok;
    uint32_t value;
    size_t used;
  };
  const Case cases[] = {
      {"101", 5, 10, true, 101, 3},
      {"101x", 5, 10, true, 101, 3},
      {"1234567", 5, 10, true, 12345, 5},
      {"00042", 5, 10, true, 42, 5},
      {"7", 0, 10, false, 0, 0},
      {"x1", 5, 10, false, 0, 0},
      {"", 5, 10, false, 0, 0},
      {"4294967295", 10, 10, true, 4294967295u, 10},
      {"4294967296", 10, 10, false, 0, 0},   // the addition overflows
      {"42949672950", 11, 10, false, 0, 0},  // the multiplication overflows
      {"ffffffff", 8, 16, true, 0xFFFFFFFFu, 8},
      {"100000000", 9, 16, false, 0, 0},
      {"1012", 9, 2, true, 5, 3},
  };
  for (const Case& c : cases) {
    const char* position = c.text.c_str();
    uint32_t value = 7;
    EXPECT_EQ(ReadUnsignedInteger(position, c.max, c.radix, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 7u) << c.text;
    EXPECT_EQ(static_cast<size_t>(position - c.text.c_str()), c.used) << c.text;
  }
}
