// The toolkit's record of each dialog and control, in one process-wide
// registry (newest first) guarded by a spin lock.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ToolkitTypes.h"

// Record flags.
constexpr uint32_t kRecordDialogUnits = 0x0001;
constexpr uint32_t kRecordPixels = 0x0002;
constexpr uint32_t kRecordIcon = 0x0100;
constexpr uint32_t kRecordBitmap = 0x0200;
constexpr uint32_t kRecordShown = 0x0400;
constexpr uint32_t kRecordControl = 0x2000;
constexpr uint32_t kRecordDialog = 0x4000;

struct WindowRecord {
  WindowRecord* next;
  HWND window;
  HWND parent;
  uint32_t flags;
  int32_t showCommand;
  HFONT font;
  ControlCallback callback;
  int32_t* resultDestination;
  HACCEL acceleratorTable;
  HBRUSH backgroundBrush;
  int32_t backgroundColour;
  int32_t textColour;
  HDC memoryDc;
  HBITMAP initialBitmap;
  float scaleX, scaleY;
  int32_t widthPixels, heightPixels;
  HFONT initialFont;
  int32_t averageCharWidth, lineHeight;
  COLORREF systemTextColour;
  COLORREF systemFaceColour;
  int32_t controlType;
  uint32_t givenStyle;
  HANDLE image;
  HICON bigIcon, smallIcon;
  int32_t userValues[8];
};

// Each walk or change of the list takes the lock once; none holds it across
// a platform call.
//   CreateRecord(w, 0, 0x4001, 0)   -> a zeroed record, colours NotSet
//   CreateRecord(w, ...) again      -> null, the first record untouched
//   FindChildRecord(dialog)         -> the control added last
//   DestroyRecord(dialog)           -> its controls' records go first, then its own;
//                                      a brush goes with the last record of its colour
WindowRecord* FindRecord(HWND window);  // null when the window has none
WindowRecord* CreateRecord(HWND window, HWND parent, uint32_t flags, int32_t controlType);
HWND FindChildRecord(HWND parent);      // newest control record of `parent`, or 0
HBRUSH FindBrushByColour(int32_t colour);  // 0 also when the first of that colour has none
bool DestroyRecord(HWND window);        // controls first, depth first
