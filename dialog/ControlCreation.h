// Controls added to a toolkit dialog by kind number.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"
#include "ToolkitTypes.h"

// Texts for list and combo boxes; adding stops before the first empty one.
struct ControlItems {
  const TextView* texts;
  uint32_t count;
};

// The new control's window, or 0. Position and size are in the dialog's units;
// style 0 takes the kind's default:
//   AddControl(TextBox, "", dialog, 101, "50", 0, 60, 10, 40, 12, 0, 0, cb)
//     -> EDIT, style 0x50010080, extended style 0x200, record flags 0x2001
//   AddControl(ImageLabel, "", dialog, 1, "#101", 0, 0, 0, 20, 20, 0, 0, 0)
//     -> STATIC showing bitmap 101 (flags | 0x0200), or an icon (0x0100, SS_ICON)
//   AddControl(17, ...) or a dialog without a record -> 0, nothing created
HWND AddControl(int32_t type, TextView className, HWND dialog, int32_t id, TextView text,
                const ControlItems* items, int32_t x, int32_t y, int32_t width, int32_t height,
                uint32_t style, uint32_t exStyle, ControlCallback callback);
