// Answers to the WM_CTLCOLOR* messages from the colours stored in the records.
#pragma once
#include <windows.h>

// message is WM_CTLCOLORMSGBOX..WM_CTLCOLORSTATIC, dc its wParam, control its
// lParam. Returns the background brush for the dialog manager, or 0 to let the
// platform colour the control itself.
//   record (0x0000FF, 0xFFFFFF), WM_CTLCOLOREDIT -> red text, the white brush
//   record (SystemDefault, SystemDefault), WM_CTLCOLORSTATIC -> GetSysColorBrush(COLOR_BTNFACE)
//   no record (a label) -> 0
INT_PTR AnswerColourMessage(UINT message, HDC dc, HWND control);
