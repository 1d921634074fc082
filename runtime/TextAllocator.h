// Allocation of counted byte strings: a 32-bit length, the bytes, then a NUL.
#pragma once
#include <cstdint>

// Returns a handle to the first byte of a new string of `length` bytes copied
// from `bytes` (left for the caller to fill when `bytes` is null, as the
// platform's allocator does), or null when no memory is left.
char* AllocateText(const char* bytes, uint32_t length);
// Frees a handle from AllocateText; null is ignored.
void FreeText(char* handle);
