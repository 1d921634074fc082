// Replacing the image of an image control.
#include "ControlImage.h"

#include "ControlTargets.h"
#include "ImageResource.h"
#include "RecordRegistry.h"

void SetControlImage(HWND dialog, int32_t id, int32_t type, TextView name) {
  HWND control = ControlOnly(dialog, id);
  WindowRecord* record = control ? FindRecord(control) : nullptr;
  if (!record || !IsImageControl(type) || record->controlType != type) return;
  uint32_t kind = HasBitmapResource(name) ? kRecordBitmap : kRecordIcon;
  if (!(record->flags & kind)) return;
  RECT outer{};
  GetWindowRect(control, &outer);
  ShowImageOfType(control, *record, type, name, outer.right - outer.left, outer.bottom - outer.top);
}
