// Lookup and creation of window records in the process-wide list.
#include "RecordRegistry.h"

#include "RegistryLock.h"

namespace {
// Callers hold the lock.
WindowRecord* FindRecordLocked(HWND window) {
  for (WindowRecord* record = RuntimeState.registryHead; record; record = record->next) {
    if (record->window == window) return record;
  }
  return nullptr;
}
}  // namespace

WindowRecord* FindRecord(HWND window) {
  AcquireRegistryLock();
  WindowRecord* record = FindRecordLocked(window);
  ReleaseRegistryLock();
  return record;
}

WindowRecord* CreateRecord(HWND window, HWND parent, uint32_t flags, int32_t controlType) {
  // At most one record per window.
  if (FindRecord(window)) return nullptr;
  // A zeroed block; colours start as never set.
  auto* record = static_cast<WindowRecord*>(
      HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(WindowRecord)));
  if (!record) return nullptr;
  record->window = window;
  record->parent = parent;
  record->flags = flags;
  record->controlType = controlType;
  record->backgroundColour = NotSet;
  record->textColour = NotSet;
  // Newest first.
  AcquireRegistryLock();
  record->next = RuntimeState.registryHead;
  RuntimeState.registryHead = record;
  ReleaseRegistryLock();
  // Outside the lock: these are platform calls.
  record->systemTextColour = GetSysColor(COLOR_WINDOWTEXT);
  record->systemFaceColour = GetSysColor(COLOR_BTNFACE);
  return record;
}

HWND FindChildRecord(HWND parent) {
  HWND child = nullptr;
  AcquireRegistryLock();
  for (WindowRecord* record = RuntimeState.registryHead; record; record = record->next) {
    if (record->parent == parent && (record->flags & kRecordControl)) {
      child = record->window;
      break;
    }
  }
  ReleaseRegistryLock();
  return child;
}

HBRUSH FindBrushByColour(int32_t colour) {
  HBRUSH brush = nullptr;
  AcquireRegistryLock();
  for (WindowRecord* record = RuntimeState.registryHead; record; record = record->next) {
    if (record->backgroundColour == colour) {
      brush = record->backgroundBrush;
      break;
    }
  }
  ReleaseRegistryLock();
  return brush;
}
