// Showing a dialog, its modal loop, and ending it with a result.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ToolkitTypes.h"

// Returns once the dialog window no longer exists.
void ShowDialogModal(HWND dialog, DialogCallback callback, int32_t* resultDestination);
void ShowDialogModeless(HWND dialog, DialogCallback callback, int32_t* resultDestination);
void FinishDialog(HWND dialog, int32_t result);
int32_t SetDialogShowState(HWND dialog, int32_t showCommand);
