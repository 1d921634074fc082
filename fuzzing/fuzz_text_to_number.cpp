// Fuzzes the number parser over raw bytes, and the unsigned reader over the
// same bytes with a limit taken from the first byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "RadixInteger.h"
#include "TextToNumber.h"

namespace {

// Every parse is finite: the decimal scanner caps at 2^127 or 10^4932, radix
// numbers fit 64 bits. An "x" after the text never changes its value, so the
// scanner stops exactly at the end, wherever the end falls in a digit group.
void CheckTextToNumber(const char* bytes, uint32_t length) {
  const long double value = TextToNumber(TextView{bytes, length});
  if (!std::isfinite(value)) __builtin_trap();
  const std::string longer = std::string(bytes, length) + "x";
  const long double same = TextToNumber(TextView{longer.data(), length + 1});
  if (std::memcmp(&value, &same, 10) != 0) __builtin_trap();
}

void CheckReadUnsignedInteger(const char* bytes, uint32_t length) {
  if (length == 0) return;
  const unsigned radix = 2 + static_cast<unsigned char>(bytes[0]) % 35;
  const char* position = bytes + 1;
  const uint32_t maxCharacters = length - 1;
  uint32_t value = 0;
  const bool ok = ReadUnsignedInteger(position, maxCharacters, radix, value);
  const ptrdiff_t used = position - (bytes + 1);
  if (ok ? used < 1 || used > static_cast<ptrdiff_t>(maxCharacters) : used != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const uint32_t length = size >= UINT32_MAX ? UINT32_MAX - 1 : static_cast<uint32_t>(size);
  CheckTextToNumber(bytes, length);
  CheckReadUnsignedInteger(bytes, length);
  return 0;
}
