// Showing a dialog, modally or not, and its show state.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ToolkitTypes.h"

// Returns once the dialog window no longer exists. The callback first gets
// WM_INITDIALOG and WM_SIZE directly; the owner is disabled meanwhile.
//   "DONE" calls FinishDialog(dialog, 1)        -> *resultDestination == 1
//   the system menu's Close                     -> *resultDestination == 0
//   the callback destroys the window by itself  -> *resultDestination unchanged
void ShowDialogModal(HWND dialog, DialogCallback callback, int32_t* resultDestination);
// Shows the dialog and returns at once; the caller's own loop serves it.
void ShowDialogModeless(HWND dialog, DialogCallback callback, int32_t* resultDestination);
// Before the first show the command is kept (0, 3 and 6 as they are, any other
// as 5) and 0 returned; afterwards it is ShowWindow's.
//   SetDialogShowState(hidden, SW_MINIMIZE) -> 0; the show then minimizes
//   SetDialogShowState(shown, SW_HIDE)      -> TRUE (it was visible)
int32_t SetDialogShowState(HWND dialog, int32_t showCommand);
