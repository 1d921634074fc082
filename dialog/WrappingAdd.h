// 32-bit signed addition that wraps instead of overflowing, for coordinates
// and sizes that come straight from callers.
#pragma once
#include <cstdint>

//   WrappingAdd(10, 30)         -> 40
//   WrappingAdd(0x7FFFFFFF, 1)  -> -0x80000000
inline int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
