// The one dialog procedure of every toolkit dialog: routes messages to the
// callbacks in the window records and answers the colour messages.
#pragma once
#include <windows.h>

//   WM_COMMAND (107, BN_CLICKED), the button's callback returns 0 and the
//     dialog has none -> FALSE
//   the same, the button's callback returns 5 -> 5, also in DWL_MSGRESULT
//   WM_CTLCOLORSTATIC for a read-only text box with colours -> its shared brush
INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
