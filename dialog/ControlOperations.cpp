// Further operations on the controls of a toolkit dialog.
#include "ControlOperations.h"

#include "ControlTargets.h"
#include "RecordRegistry.h"

namespace {
// RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW
constexpr UINT kRedrawNow = 0x185;
}  // namespace

void SetControlCallback(HWND dialog, int32_t id, ControlCallback callback) {
  HWND control = ControlOnly(dialog, id);
  if (WindowRecord* record = control ? FindRecord(control) : nullptr) record->callback = callback;
}

void SetControlFocus(HWND dialog, int32_t id) {
  // SetFocus(0) would take the focus from every window.
  if (HWND control = ControlOnly(dialog, id)) SetFocus(control);
}

void EnableControl(HWND dialog, int32_t id, BOOL enable) {
  if (HWND window = ControlOrDialog(dialog, id)) EnableWindow(window, enable);
}

void RemoveControl(HWND dialog, int32_t id) {
  HWND control = ControlOnly(dialog, id);
  if (!control) return;
  DestroyWindow(control);
  DestroyRecord(control);
}

void RedrawControl(HWND dialog, int32_t id) {
  // RedrawWindow(0) would repaint the whole desktop.
  if (HWND control = ControlOnly(dialog, id)) RedrawWindow(control, nullptr, nullptr, kRedrawNow);
}

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(window, message, wParam, lParam);
}

BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(window, message, wParam, lParam);
}

int32_t GetControlCheck(HWND dialog, int32_t id) {
  return static_cast<int32_t>(SendToControl(dialog, id, BM_GETCHECK, 0, 0));
}

void SetControlCheck(HWND dialog, int32_t id, int32_t state) {
  SendToControl(dialog, id, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

void CheckOptionButton(HWND dialog, int32_t firstId, int32_t lastId, int32_t checkedId) {
  CheckRadioButton(dialog, firstId, lastId, checkedId);
}
