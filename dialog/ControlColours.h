// Text and background colours of controls, stored in their records with a
// solid brush shared by colour.
#pragma once
#include <windows.h>

#include <cstdint>

// id may be WholeDialog. Foreground: negative = SystemDefault. Background:
// -2 = Transparent, other negative = SystemDefault. Otherwise the low 24 bits.
// A scroll bar given a negative background takes the dialog's.
//   SetControlColours(d, 102, 0x0000FF, 0xFFFFFF) -> red on white, a new white brush
//   SetControlColours(d, 103, 0x0000FF, 0xFFFFFF) -> the same white brush, shared
//   SetControlColours(d, 102, -5, 0x12345678)     -> SystemDefault on 0x345678
void SetControlColours(HWND dialog, int32_t id, int32_t foreground, int32_t background);
