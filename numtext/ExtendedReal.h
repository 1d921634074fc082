// The x87 80-bit extended format, seen as its fields: sign and 15-bit biased
// exponent in one 16-bit word, and a 64-bit significand with explicit leading bit.
#pragma once
#include <cstdint>
#include <cstring>

struct ExtendedBits {
  uint16_t signExponent;
  uint64_t significand;
};

inline ExtendedBits BitsOfExtended(const long double& value) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, 8);
  std::memcpy(&bits.signExponent, bytes + 8, 2);
  return bits;
}

inline long double ExtendedFromBits(ExtendedBits bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, 8);
  std::memcpy(bytes + 8, &bits.signExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
