// Dialogs built in memory, and conversions between dialog units and pixels.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"
#include "ToolkitTypes.h"

// New dialogs of the calling thread use this face and point size (low 8 bits):
//   SetDialogFont(10, "tahoma")   -> "tahoma", 10
//   SetDialogFont(266, "tahoma")  -> "tahoma", 10
//   SetDialogFont(8, 40 letters)  -> the first 31 letters, 8
void SetDialogFont(uint32_t pointSize, TextView faceName);

// A hidden dialog, or 0. Style 0 gives 0x80C000D4; x or y of -1 centres it.
// In Pixels mode width and height are the client size.
//   NewDialog(DialogUnits, 0, "TERRAX Zazedi Zeraz", 100, 50, 110, 100, 0, 0)
//     -> style 0x80C000D4, record flags 0x4001, showCommand SW_SHOW
//   NewDialog(Pixels, 0, "", -1, 50, 200, 100, WS_MAXIMIZE | WS_POPUP, 0)
//     -> title " ", client 200 x 100 centred on the work area, showCommand SW_MAXIMIZE
HWND NewDialog(int32_t mode, HWND parent, TextView title, int32_t x, int32_t y,
               int32_t width, int32_t height, uint32_t style, uint32_t exStyle);

// Convert a size or point in place; both become 0 when the window has no dialog units.
// With base units 7 x 16 (tahoma 10):
//   UnitsToPixels(dialog, 4, 8)   -> 7, 16
//   PixelsToUnits(dialog, 8, 17)  -> 5, 9   (rounded quotient)
//   PixelsToUnits(dialog, -1, 0)  -> -1, 0  (negative remainders step down)
void UnitsToPixels(HWND window, int32_t& w, int32_t& h);
void PixelsToUnits(HWND window, int32_t& w, int32_t& h);
