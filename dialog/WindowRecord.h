// The toolkit's record of one dialog or control, kept beside the platform's
// window: its kind, flags, callback, colours, images and result destination.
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
