// The eight user values of a record.
#include "UserValues.h"

#include "RecordRegistry.h"

namespace {
// ((n - 1) mod 8) as an index, also for n <= 0: 2^32 is a multiple of 8.
uint32_t UserValueIndex(int32_t n) { return (static_cast<uint32_t>(n) - 1u) & 7u; }
}  // namespace

int32_t GetUserValue(HWND window, int32_t n) {
  const WindowRecord* record = FindRecord(window);
  return record ? record->userValues[UserValueIndex(n)] : 0;
}

void SetUserValue(HWND window, int32_t n, int32_t value) {
  if (WindowRecord* record = FindRecord(window)) record->userValues[UserValueIndex(n)] = value;
}
