// Reading and replacing control texts.
#include "ControlText.h"

#include "FpuEnvironment.h"
#include "PlatformText.h"
#include "TextFromPlatform.h"

HWND GetControlHandle(HWND dialog, int32_t id) { return GetDlgItem(dialog, id); }

DynString GetControlText(HWND control) {
  return TextFromPlatform(GetWindowTextLengthA(control), [control](char* buffer, int32_t size) {
    return static_cast<int32_t>(GetWindowTextA(control, buffer, size));
  });
}

void SetControlText(HWND control, TextView text) {
  // The platform sends WM_SETTEXT at once; callbacks that run meanwhile may
  // compute and change the control word, and the caller's x87 registers,
  // status and control word must survive them.
  FpuStateBracket bracket;
  SetWindowTextA(control, PlatformText(text).Get());
}
