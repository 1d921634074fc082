// The one dialog procedure of every toolkit dialog: routes messages to the
// callbacks in the window records and answers the colour messages.
#pragma once
#include <windows.h>

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
