// minimal_dialog: the smallest program showing a dialog like the calculator's
// (same title, font, position and size, no controls), built the same way; the
// yardstick of the start-up benchmark.
#include <windows.h>

namespace {
// DLGTEMPLATE, then menu, class, title, point size and face as 16-bit characters.
struct alignas(4) Template {
  DLGTEMPLATE header;
  WORD menu, windowClass;
  WCHAR title[20];
  WORD pointSize;
  WCHAR face[7];
};

const Template kTemplate = {
    {WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK, 0, 0, 100, 50,
     110, 100},
    0,
    0,
    L"TERRAX Zazedi Zeraz",
    10,
    L"tahoma",
};

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
  return message == WM_INITDIALOG;
}
}  // namespace

int WINAPI WinMain(HINSTANCE module, HINSTANCE, LPSTR, int) {
  DialogBoxIndirectParamA(module, &kTemplate.header, nullptr, Procedure, 0);
  return 0;
}
