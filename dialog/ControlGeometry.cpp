// Sizes and locations of controls and dialogs in the dialog's own units.
#include "ControlGeometry.h"

#include "ControlTargets.h"
#include "DialogCreation.h"
#include "RecordRegistry.h"
#include "ToolkitTypes.h"

namespace {

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

bool InDialogUnits(HWND dialog) {
  const WindowRecord* record = FindRecord(dialog);
  return record && (record->flags & kRecordDialogUnits);
}

void ToCallerUnits(HWND dialog, int32_t& a, int32_t& b) {
  if (InDialogUnits(dialog)) PixelsToUnits(dialog, a, b);
}

void ToPixels(HWND dialog, int32_t& a, int32_t& b) {
  if (InDialogUnits(dialog)) UnitsToPixels(dialog, a, b);
}

// The window to resize, or 0: a graphic control's picture has a fixed size.
HWND ResizableWindow(HWND dialog, int32_t id) {
  HWND window = ControlOrDialog(dialog, id);
  const WindowRecord* record = window ? FindRecord(window) : nullptr;
  return record && record->controlType == GraphicControl ? nullptr : window;
}

void Resize(HWND window, int32_t width, int32_t height) {
  SetWindowPos(window, nullptr, 0, 0, width, height, kKeepOrder | SWP_NOMOVE);
}

}  // namespace

void GetControlClientSize(HWND dialog, int32_t id, int32_t& width, int32_t& height) {
  RECT client = {};
  if (HWND window = ControlOrDialog(dialog, id)) GetClientRect(window, &client);
  width = client.right;
  height = client.bottom;
  ToCallerUnits(dialog, width, height);
}

void SetControlClientSize(HWND dialog, int32_t id, int32_t width, int32_t height) {
  HWND window = ResizableWindow(dialog, id);
  if (!window) return;
  ToPixels(dialog, width, height);
  // The frame is whatever the window now has around its client area.
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  Resize(window, width + (outer.right - outer.left) - client.right,
         height + (outer.bottom - outer.top) - client.bottom);
}

void GetControlSize(HWND dialog, int32_t id, int32_t& width, int32_t& height) {
  RECT outer = {};
  if (HWND window = ControlOrDialog(dialog, id)) GetWindowRect(window, &outer);
  width = outer.right - outer.left;
  height = outer.bottom - outer.top;
  ToCallerUnits(dialog, width, height);
}

void SetControlSize(HWND dialog, int32_t id, int32_t width, int32_t height) {
  HWND window = ResizableWindow(dialog, id);
  if (!window) return;
  ToPixels(dialog, width, height);
  Resize(window, width, height);
}

void GetControlLocation(HWND dialog, int32_t id, int32_t& x, int32_t& y) {
  RECT outer = {};
  HWND window = ControlOrDialog(dialog, id);
  if (window) GetWindowRect(window, &outer);
  POINT corner = {outer.left, outer.top};
  if (window && window != dialog) MapWindowPoints(HWND_DESKTOP, dialog, &corner, 1);
  x = corner.x;
  y = corner.y;
  ToCallerUnits(dialog, x, y);
}

void SetControlLocation(HWND dialog, int32_t id, int32_t x, int32_t y) {
  HWND window = ControlOrDialog(dialog, id);
  if (!window) return;
  ToPixels(dialog, x, y);
  SetWindowPos(window, nullptr, x, y, 0, 0, kKeepOrder | SWP_NOSIZE);
}
