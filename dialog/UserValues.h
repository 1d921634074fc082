// Eight values of each record free for the application, numbered 1 to 8; a
// number n selects value ((n - 1) mod 8) + 1. The window is a toolkit dialog
// or control; any other window reads 0 and keeps nothing.
//   SetUserValue(w, 9, 42); GetUserValue(w, 1) -> 42
//   SetUserValue(w, 0, 7);  GetUserValue(w, 8) -> 7
#pragma once
#include <windows.h>

#include <cstdint>

int32_t GetUserValue(HWND window, int32_t n);
void SetUserValue(HWND window, int32_t n, int32_t value);
