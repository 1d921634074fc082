// The window a control operation acts on, from a dialog and an identifier.
#pragma once
#include <windows.h>

#include <cstdint>

// GetDlgItem(dialog, id); 0 for WholeDialog, which these operations refuse.
HWND ControlOnly(HWND dialog, int32_t id);
// The dialog itself for WholeDialog, otherwise GetDlgItem(dialog, id).
HWND ControlOrDialog(HWND dialog, int32_t id);
// SendMessageA to the control; 0 without sending when there is none.
LRESULT SendToControl(HWND dialog, int32_t id, UINT message, WPARAM wParam, LPARAM lParam);
