// Further operations on the controls of a toolkit dialog. "Control" is
// GetDlgItem(dialog, id); an id that names no control, or WholeDialog where it
// is not accepted, makes the operation do nothing (and read 0).
#pragma once
#include <windows.h>

#include <cstdint>

#include "ToolkitTypes.h"

// Replaces the callback in the control's record.
void SetControlCallback(HWND dialog, int32_t id, ControlCallback callback);
void SetControlFocus(HWND dialog, int32_t id);
// WholeDialog enables or disables the dialog itself.
//   EnableControl(dialog, 107, FALSE) -> the button greys out
void EnableControl(HWND dialog, int32_t id, BOOL enable);
// Destroys the control and its record.
void RemoveControl(HWND dialog, int32_t id);
// Invalidates, erases and repaints the control and its children at once.
void RedrawControl(HWND dialog, int32_t id);

// SendMessageA and PostMessageA under the toolkit's names.
LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Check state of a button: BST_UNCHECKED (0), BST_CHECKED (1), BST_INDETERMINATE (2).
//   SetControlCheck(dialog, 110, 1); GetControlCheck(dialog, 110) -> 1
int32_t GetControlCheck(HWND dialog, int32_t id);
void SetControlCheck(HWND dialog, int32_t id, int32_t state);
// Checks `checkedId` and clears the other option buttons from firstId to lastId.
//   CheckOptionButton(dialog, 120, 122, 121) -> only 121 checked
void CheckOptionButton(HWND dialog, int32_t firstId, int32_t lastId, int32_t checkedId);
