// Registry internals shared by record creation and destruction.
#pragma once
#include <windows.h>

struct WindowRecord;

// Takes the record of `window` out of the list (its next field cleared); null if none.
WindowRecord* UnlinkRecord(HWND window);
void FreeRecord(WindowRecord* record);
