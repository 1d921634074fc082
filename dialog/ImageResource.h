// Images of the image controls: which kind a resource name stands for, and
// loading and showing it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"
#include "ToolkitTypes.h"

struct WindowRecord;

inline bool IsImageControl(int32_t type) { return type >= ImageLabel && type <= SizedImageButton; }
inline bool IsImageButton(int32_t type) { return type == ImageButton || type == SizedImageButton; }

// True when the module has a bitmap resource of that name: "#nnn" (at most 5
// decimal digits) names a numeric resource, any other text a string name
// compared with a to z folded. Every bitmap name is looked at.
//   HasBitmapResource("#101")    -> true when bitmap 101 exists
//   HasBitmapResource("smiley")  -> true for a bitmap named "SMILEY"
//   HasBitmapResource("#")       -> false
bool HasBitmapResource(TextView name);

// Loads the image named `name` as the record's flags say (icon or bitmap), at
// (cx, cy) or its own size for (0, 0), and shows it in `control` with
// `setMessage` (STM_SETIMAGE or BM_SETIMAGE). The image replaced is released.
// Nothing happens when the image cannot be loaded.
void ShowControlImage(HWND control, WindowRecord& record, TextView name, int cx, int cy,
                      UINT setMessage);

// Shows the image named `name` in an image control of kind `type` (10 to 13)
// at the size the kind asks for: the image's own (10, 12), the control's
// client area (11), or width x height pixels, the control's size (13).
void ShowImageOfType(HWND control, WindowRecord& record, int32_t type, TextView name, int32_t width,
                     int32_t height);
