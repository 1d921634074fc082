// The off-screen picture behind a graphic control (kind 14).
#pragma once
#include <windows.h>

#include <cstdint>

struct WindowRecord;

// Gives the record a memory DC holding a picture of the control's client size
// filled with the button face colour, the 8-point "MS Sans Serif" drawing font
// and its metrics, and for a dialog-units control the pixels per unit from the
// size in units (width and height as the caller gave them).
//   a 100 x 50 pixel control given as 57 x 25 units -> scaleX 100/58, scaleY 50/26
void PrepareGraphicControl(HWND control, WindowRecord& record, int32_t width, int32_t height);
