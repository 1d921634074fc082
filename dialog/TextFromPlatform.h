// Text values made from what the platform copies into a buffer.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "DynString.h"

// A new text of what `fill` copies into a buffer of length + 1 bytes; `fill`
// returns the number of bytes copied without the terminator. Empty when the
// buffer cannot be had or nothing was copied.
//   length 3, fill copies "2.0" -> "2.0"; length 5, fill copies "ab" -> "ab"
template <typename Fill>
DynString TextFromPlatform(int32_t length, Fill fill) {
  if (length < 0) length = 0;
  char* buffer = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
  if (!buffer) return DynString();
  int32_t copied = fill(buffer, length + 1);
  if (copied > length) copied = length;
  DynString text;
  if (copied > 0) text = DynString::Copy(TextView{buffer, static_cast<uint32_t>(copied)});
  free(buffer);
  return text;
}
