// Radix digits and integers: "&"-prefixed radix numbers and "#nnn" names.
#include "RadixInteger.h"

const RadixLetter RadixLetterTable[8] = {
    {'B', 2}, {'b', 2}, {'O', 8}, {'o', 8}, {'Q', 8}, {'q', 8}, {'H', 16}, {'h', 16},
};

int ReadRadixDigit(char c, unsigned radix) {
  unsigned code = static_cast<unsigned char>(c);
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  unsigned digit;
  if (code >= '0' && code <= '9')
    digit = code - '0';
  else if (code >= 'A' && code <= 'Z')
    digit = code - 'A' + 10;
  else
    return kNoDigit;
  return digit < radix ? static_cast<int>(digit) : kNoDigit;
}

namespace {

enum class TypeSuffix { None, Percent, Ampersand, DoubleAmpersand, Question };

// The suffix right after the digits. Nothing after it is ever looked at, so
// the extra "?" characters a "?" suffix may carry need no consuming here.
TypeSuffix ReadTypeSuffix(const char* text, uint32_t count) {
  if (count == 0) return TypeSuffix::None;
  switch (text[0]) {
    case '%':
      return TypeSuffix::Percent;
    case '?':
      return TypeSuffix::Question;
    case '&':
      return count > 1 && text[1] == '&' ? TypeSuffix::DoubleAmpersand : TypeSuffix::Ampersand;
    default:
      return TypeSuffix::None;
  }
}

unsigned BitsPerDigit(unsigned radix) { return radix == 2 ? 1 : radix == 8 ? 3 : 4; }

}  // namespace

bool ReadRadixInteger(const char* text, uint32_t count, unsigned radix, int64_t& value) {
  // A first digit is required; a leading 0 asks for the full width.
  if (count == 0) return false;
  int digit = ReadRadixDigit(text[0], radix);
  if (digit == kNoDigit) return false;
  const bool leadingZero = digit == 0;
  const unsigned bits = BitsPerDigit(radix);
  uint64_t v = static_cast<uint64_t>(digit);
  // Each digit shifted in; a 1 bit pushed out of 64 bits fails the read.
  uint32_t i = 1;
  for (; i < count && (digit = ReadRadixDigit(text[i], radix)) != kNoDigit; ++i) {
    if (v >> (64 - bits)) return false;
    v = (v << bits) | static_cast<uint64_t>(digit);
  }
  // The suffix and the size of v decide the width and the sign.
  const TypeSuffix suffix = ReadTypeSuffix(text + i, count - i);
  if (suffix == TypeSuffix::Question) {
    if (v >> 63) return false;
    value = static_cast<int64_t>(v);
  } else if (leadingZero || v > 0xFFFFFFFFu || suffix == TypeSuffix::DoubleAmpersand) {
    value = static_cast<int64_t>(v);
  } else if (v > 0xFFFF) {
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    value = suffix == TypeSuffix::Ampersand ? static_cast<int64_t>(v)
                                            : static_cast<int16_t>(static_cast<uint16_t>(v));
  }
  return true;
}

bool ReadUnsignedInteger(const char*& position, uint32_t maxCharacters, unsigned radix,
                         uint32_t& value) {
  uint64_t v = 0;
  uint32_t i = 0;
  for (int digit; i < maxCharacters && (digit = ReadRadixDigit(position[i], radix)) != kNoDigit;
       ++i) {
    v = v * radix + static_cast<unsigned>(digit);
    if (v > 0xFFFFFFFFu) return false;
  }
  if (i == 0) return false;
  position += i;
  value = static_cast<uint32_t>(v);
  return true;
}
