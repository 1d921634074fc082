// Finding a program's window from outside the program.
#pragma once
#include <windows.h>

// The visible top-level window titled `title` that belongs to process
// `processId` (0: to any process), or 0 when there is none yet.
HWND FindVisibleWindow(const char* title, DWORD processId);
