// Dialogs built in memory, and conversions between dialog units and pixels.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"
#include "ToolkitTypes.h"

// New dialogs of the calling thread use this face and point size (low 8 bits).
void SetDialogFont(uint32_t pointSize, TextView faceName);

// A hidden dialog, or 0. Style 0 gives 0x80C000D4; x or y of -1 centres it.
HWND NewDialog(int32_t mode, HWND parent, TextView title, int32_t x, int32_t y,
               int32_t width, int32_t height, uint32_t style, uint32_t exStyle);

// Convert a size or point in place; both become 0 when the window has no dialog units.
void UnitsToPixels(HWND window, int32_t& w, int32_t& h);
void PixelsToUnits(HWND window, int32_t& w, int32_t& h);
