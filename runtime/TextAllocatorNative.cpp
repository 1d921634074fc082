// Native allocator with the same layout as the platform's byte-length strings.
#include "TextAllocator.h"
#include "TextAllocatorTesting.h"

#include <cstdlib>
#include <cstring>

// Native builds are 64-bit: a 32-bit length plus header and NUL always fits the size type.
static_assert(sizeof(size_t) > sizeof(uint32_t), "text sizes must not wrap");

namespace {
bool simulateFailure = false;
}

void SimulateTextAllocationFailure(bool fail) { simulateFailure = fail; }

char* AllocateText(const char* bytes, uint32_t length) {
  if (simulateFailure) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + size_t{length} + 1));
  if (!block) return nullptr;
  std::memcpy(block, &length, sizeof length);
  char* handle = reinterpret_cast<char*>(block + sizeof(uint32_t));
  if (bytes) std::memcpy(handle, bytes, length);
  handle[length] = '\0';
  return handle;
}

void FreeText(char* handle) {
  if (handle) std::free(handle - sizeof(uint32_t));
}
