// Text and background colours of controls, stored in their records with a
// solid brush shared by colour.
#pragma once
#include <windows.h>

#include <cstdint>

// id may be WholeDialog. Foreground: negative = SystemDefault. Background:
// -2 = Transparent, other negative = SystemDefault. Otherwise the low 24 bits.
void SetControlColours(HWND dialog, int32_t id, int32_t foreground, int32_t background);
