// Destroying a window record with its controls' records and the graphics
// objects it owns.
#include "RecordRegistry.h"
#include "RegistryLock.h"

namespace {
// Takes the record of `window` out of the list (its next field cleared); null if none.
WindowRecord* UnlinkRecord(HWND window) {
  AcquireRegistryLock();
  WindowRecord** link = &RuntimeState.registryHead;
  while (*link && (*link)->window != window) link = &(*link)->next;
  WindowRecord* record = *link;
  if (record) {
    *link = record->next;
    record->next = nullptr;
  }
  ReleaseRegistryLock();
  return record;
}

// A brush goes with the last record that holds its colour.
void ReleaseBrush(const WindowRecord& record) {
  if (record.backgroundColour >= 0 && !FindBrushByColour(record.backgroundColour) &&
      record.backgroundBrush) {
    DeleteObject(record.backgroundBrush);
  }
}

void ReleaseImages(const WindowRecord& record) {
  if (record.image) {
    if (record.flags & kRecordIcon) {
      DestroyIcon(static_cast<HICON>(record.image));
    } else if (record.flags & kRecordBitmap) {
      DeleteObject(record.image);
    }
  }
  if (record.bigIcon) DestroyIcon(record.bigIcon);
  if (record.smallIcon) DestroyIcon(record.smallIcon);
}

// The picture and the drawing font come out as their predecessors go back in.
void ReleaseGraphic(const WindowRecord& record) {
  if (record.initialBitmap) DeleteObject(SelectObject(record.memoryDc, record.initialBitmap));
  if (record.initialFont) DeleteObject(SelectObject(record.memoryDc, record.initialFont));
  if (record.memoryDc) DeleteDC(record.memoryDc);
}
}  // namespace

bool DestroyRecord(HWND window) {
  // Controls first, newest first, each with its own controls.
  while (HWND child = FindChildRecord(window)) {
    if (!DestroyRecord(child)) return false;
  }
  // Out of the list, so the brush search below sees only the others.
  WindowRecord* record = UnlinkRecord(window);
  if (!record) return false;
  ReleaseBrush(*record);
  ReleaseImages(*record);
  ReleaseGraphic(*record);
  HeapFree(GetProcessHeap(), 0, record);
  return true;
}
