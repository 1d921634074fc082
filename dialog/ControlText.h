// Reading and replacing control texts.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"

HWND GetControlHandle(HWND dialog, int32_t id);  // 0 when there is no such control
// Exactly the bytes the platform copies.
//   a text box showing "2.0" -> "2.0" (length 3)
//   an empty text box, or a handle that is no window -> the empty text
DynString GetControlText(HWND control);
// Keeps the caller's x87 state across the platform call, which re-enters the dialog procedure.
//   SetControlText(result, "314.2") -> the box shows 314.2
//   SetControlText(result, "")      -> the box is cleared
void SetControlText(HWND control, TextView text);
