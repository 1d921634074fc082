// Replacing the image of an image control (kinds 10 to 13).
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"

// Loads the named resource into the control and releases its previous image,
// only when `type` is the control's kind and the name is of the control's
// image kind (a bitmap for a bitmap control, else an icon for an icon control).
//   SetControlImage(dialog, 140, ImageLabel, "#101") -> bitmap 101 in image label 140
//   SetControlImage(dialog, 140, ImageButton, "#101") -> nothing: 140 is no image button
//   SetControlImage(dialog, 140, ImageLabel, "FACE") -> nothing: FACE is an icon
void SetControlImage(HWND dialog, int32_t id, int32_t type, TextView name);
