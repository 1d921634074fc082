// What a control looks like on the screen, read from the screen's pixels
// (printing another process's window gives a blank image under Wine).
#pragma once
#include <windows.h>

// Pixels of a window's client area by kind; text is anti-aliased, so a
// pixel counts as red or blue when that channel clearly dominates.
struct ColourCounts {
  int white = 0;
  int red = 0;
  int blue = 0;
  int other = 0;
  int total = 0;
};

ColourCounts CountClientColours(HWND window);
