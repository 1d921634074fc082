// Test values given by their bits, where a decimal would be ambiguous.
#pragma once
#include <cstdint>
#include <cstring>

#include "ExtendedReal.h"

inline long double DoubleBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Built at run time: a compiler that folds the bits into a constant may turn
// pseudo-denormals and unnormals into other values (clang -O2 does).
inline long double ExtendedBitsValue(uint16_t signExponent, uint64_t significand) {
  ExtendedBits bits{signExponent, significand};
  asm volatile("" : "+m"(bits));  // the optimiser no longer knows the bits
  return ExtendedFromBits(bits);
}

constexpr uint64_t kPlusInfinity = 0x7FF0000000000000;
constexpr uint64_t kMinusInfinity = 0xFFF0000000000000;
constexpr uint64_t kDefaultNaN = 0xFFF8000000000000;  // what an invalid operation yields
constexpr uint64_t kMinusZero = 0x8000000000000000;
constexpr uint64_t kLargestDouble = 0x7FEFFFFFFFFFFFFF;
constexpr uint64_t kSmallestNormal = 0x0010000000000000;
constexpr uint64_t kLargestSubnormal = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kTwoThirds = 0x3FE5555555555555;
constexpr uint64_t kOneThird = 0x3FD5555555555555;
