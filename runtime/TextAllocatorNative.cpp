// Native allocator with the same layout as the platform's byte-length strings.
#include "TextAllocator.h"
#include "TextAllocatorTesting.h"

#include <cstdlib>
#include <cstring>

namespace {
bool simulateFailure = false;
}

void SimulateTextAllocationFailure(bool fail) { simulateFailure = fail; }

char* AllocateText(const char* bytes, uint32_t length) {
  if (simulateFailure) return nullptr;
  // Header + bytes + NUL must not wrap the size type on 32-bit hosts.
  if (length > SIZE_MAX - sizeof(uint32_t) - 1) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + length + 1));
  if (!block) return nullptr;
  std::memcpy(block, &length, sizeof length);
  char* handle = reinterpret_cast<char*>(block + sizeof(uint32_t));
  if (bytes) std::memcpy(handle, bytes, length);
  else std::memset(handle, 0, length);
  handle[length] = '\0';
  return handle;
}

void FreeText(char* handle) {
  if (handle) std::free(handle - sizeof(uint32_t));
}
