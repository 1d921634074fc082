// Ending a dialog with a result for its show.
#pragma once
#include <windows.h>

#include <cstdint>

// Sends WM_CLOSE, enables the owner again, stores the result where the show
// asked for it, and destroys the dialog and with it its records.
//   FinishDialog(dialog, 1) from "DONE"       -> the show's variable holds 1
//   FinishDialog(window without a record, 5)  -> closed and destroyed, nothing stored
//   a DestroyWindow that fails                -> the owner is disabled again, as it was
void FinishDialog(HWND dialog, int32_t result);
