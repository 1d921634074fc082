// Reading and replacing control texts.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"

HWND GetControlHandle(HWND dialog, int32_t id);  // 0 when there is no such control
DynString GetControlText(HWND control);          // empty for no text or no window
// Keeps the caller's x87 state across the platform call, which re-enters the dialog procedure.
void SetControlText(HWND control, TextView text);
