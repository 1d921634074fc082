// The icons on a toolkit dialog's title bar.
#include "DialogIcon.h"

#include "PlatformText.h"
#include "RecordRegistry.h"
#include "RuntimeState.h"

namespace {
HICON LoadIconSized(const char* name, int size) {
  return static_cast<HICON>(LoadImageA(RuntimeState.moduleHandle, name, IMAGE_ICON, size, size, 0));
}
}  // namespace

void SetDialogIcon(HWND dialog, TextView name) {
  WindowRecord* record = FindRecord(dialog);
  if (!record || !(record->flags & kRecordDialog)) return;
  PlatformText resource(name);
  HICON bigIcon = LoadIconSized(resource.Get(), 32);
  HICON smallIcon = LoadIconSized(resource.Get(), 16);
  // Swap before sending: the dialog's callback may end the dialog meanwhile.
  HICON replacedBig = record->bigIcon;
  HICON replacedSmall = record->smallIcon;
  record->bigIcon = bigIcon;
  record->smallIcon = smallIcon;
  SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  if (replacedBig) DestroyIcon(replacedBig);
  if (replacedSmall) DestroyIcon(replacedSmall);
}
