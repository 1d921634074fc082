// The process-wide registry of window records: one list, newest first,
// guarded by a spin lock.
#pragma once
#include <windows.h>

#include <cstdint>

#include "WindowRecord.h"

// Each walk or change of the list takes the lock once; none holds it across
// a platform call.
//   CreateRecord(w, 0, 0x4001, 0)   -> a zeroed record, colours NotSet
//   CreateRecord(w, ...) again      -> null, the first record untouched
//   FindChildRecord(dialog)         -> the control added last
//   DestroyRecord(dialog)           -> its controls' records go first, then its own;
//                                      a brush goes with the last record of its colour
WindowRecord* FindRecord(HWND window);  // null when the window has none
WindowRecord* CreateRecord(HWND window, HWND parent, uint32_t flags, int32_t controlType);
HWND FindChildRecord(HWND parent);      // newest control record of `parent`, or 0
HBRUSH FindBrushByColour(int32_t colour);  // 0 also when the first of that colour has none
bool DestroyRecord(HWND window);        // controls first, depth first
