// Integers written in a radix: the "&H1F" notation of the number parser, and
// the plain unsigned reader used for "#nnn" names.
#pragma once
#include <cstdint>

// A radix letter after "&" and the radix it selects.
struct RadixLetter {
  char letter;
  uint8_t radix;
};

// "B"/"b" 2, "O"/"o" 8, "Q"/"q" 8, "H"/"h" 16. Any other character leaves
// radix 8 and is itself the first digit.
extern const RadixLetter RadixLetterTable[8];

constexpr int kNoDigit = -1;

// The value of one digit of `radix` (up to 36), or kNoDigit; case is ignored:
//   ReadRadixDigit('f', 16) -> 15
//   ReadRadixDigit('9', 8)  -> kNoDigit
//   ReadRadixDigit('-', 10) -> kNoDigit
int ReadRadixDigit(char c, unsigned radix);

// Reads the digits of radix 2, 8 or 16 at the start of the `count` characters
// at `text`, then an optional type suffix ("%", "&", "&&", "?"), and gives the
// value the width rules make of them. False (value untouched) when there is no
// first digit, a 1 bit would pass 64 bits, or "?" meets bit 63:
//   ReadRadixInteger("FFFF", 4, 16, v)   -> true, v = -1 (16-bit sign)
//   ReadRadixInteger("0FFFF", 5, 16, v)  -> true, v = 65535 (leading zero)
//   ReadRadixInteger("FFFF&", 5, 16, v)  -> true, v = 65535
//   ReadRadixInteger("Z", 1, 16, v)      -> false
bool ReadRadixInteger(const char* text, uint32_t count, unsigned radix, int64_t& value);

// Reads an unsigned 32-bit number of `radix` at `position`, at most
// `maxCharacters` characters (the caller keeps that within its text). On
// success `position` stands after the last digit; on failure (no first digit,
// 32-bit overflow) position and value are untouched:
//   ReadUnsignedInteger("101x", 5, 10)   -> true, 101, position at "x"
//   ReadUnsignedInteger("1234567", 5, 10) -> true, 12345, position at "67"
//   ReadUnsignedInteger("4294967296", 10, 10) -> false
bool ReadUnsignedInteger(const char*& position, uint32_t maxCharacters, unsigned radix,
                         uint32_t& value);
