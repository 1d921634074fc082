// Client size, window size and location of a control or, with WholeDialog, of
// the dialog. Values are in dialog units when the dialog's record has the
// dialog-units bit, otherwise in pixels. A control's location is relative to
// its dialog's client area, the dialog's to the screen. Without a window the
// readers give 0 and the setters do nothing; a graphic control keeps its size.
//   SetControlSize(dialog, 102, 40, 12); GetControlSize(dialog, 102, w, h) -> 40, 12
//   SetControlClientSize(dialog, WholeDialog, 200, 100) -> the frame is added around 200 x 100
#pragma once
#include <windows.h>

#include <cstdint>

void GetControlClientSize(HWND dialog, int32_t id, int32_t& width, int32_t& height);
void SetControlClientSize(HWND dialog, int32_t id, int32_t width, int32_t height);
void GetControlSize(HWND dialog, int32_t id, int32_t& width, int32_t& height);
void SetControlSize(HWND dialog, int32_t id, int32_t width, int32_t height);
void GetControlLocation(HWND dialog, int32_t id, int32_t& x, int32_t& y);
void SetControlLocation(HWND dialog, int32_t id, int32_t x, int32_t y);
