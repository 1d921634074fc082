// Finding a program's window, and its state of activation, from outside the program.
#pragma once
#include <windows.h>

// The visible top-level window titled `title` that belongs to process
// `processId` (0: to any process), or 0 when there is none yet.
HWND FindVisibleWindow(const char* title, DWORD processId);
// Active and focus windows of a thread; all 0 when they cannot be read.
GUITHREADINFO ThreadInput(DWORD threadId);
// True once `dialog` is its thread's active window and the focus is on one of
// its controls. A dialog is activated a moment after it shows, and activation
// moves the focus: input sent before then could be undone by it.
bool DialogIsActive(HWND dialog);
