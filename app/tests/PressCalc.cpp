// press_calc: presses CALC in a running calculator and prints where its dialog
// is on the screen ("x y width height"), for the screenshot of scripts/run.
#include <windows.h>

#include <cstdio>

#include "WindowSearch.h"

int main() {
  HWND dialog = nullptr;
  for (int waited = 0; !(dialog = FindVisibleWindow("TERRAX Zazedi Zeraz", 0)); waited += 50) {
    if (waited >= 20000) {
      std::fprintf(stderr, "press_calc: no calculator dialog\n");
      return 1;
    }
    Sleep(50);
  }
  DWORD_PTR ignored;
  SendMessageTimeoutA(GetDlgItem(dialog, 107), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
  // Let the result field and the button repaint before the picture is taken.
  for (int i = 0; i < 10; ++i) {
    SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    Sleep(20);
  }
  RECT r;
  GetWindowRect(dialog, &r);
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return 0;
}
