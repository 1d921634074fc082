// Names shared by the dialog toolkit and its callers.
#pragma once
#include <windows.h>

#include <cstdint>

// (dialog, message, wParam, lParam) -> nonzero when handled. The first
// argument is always the dialog, also for a control's callback.
typedef LRESULT(CALLBACK* ControlCallback)(HWND, UINT, WPARAM, LPARAM);
typedef ControlCallback DialogCallback;

enum CoordinateMode : int32_t { DialogUnits = 1, Pixels = 2 };

// Controls by kind number; 0 is a class the caller names.
enum ControlType : int32_t {
  NamedClassControl = 0,
  PushButton = 1,
  ThreeStateCheckBox = 2,
  CheckBox = 3,
  GroupFrame = 4,
  Label = 5,
  EtchedFrame = 6,
  OptionButton = 7,
  ScrollBar = 8,
  TextBox = 9,
  ImageLabel = 10,
  StretchedImageLabel = 11,
  ImageButton = 12,
  SizedImageButton = 13,
  GraphicControl = 14,
  ComboBox = 15,
  ListBox = 16,
};

// Special colour values beside a COLORREF (0x00BBGGRR).
constexpr int32_t SystemDefault = -1;
constexpr int32_t Transparent = -2;  // background only
constexpr int32_t NotSet = -3;

// Stands for the dialog itself in the control operations that accept it.
constexpr int32_t WholeDialog = static_cast<int32_t>(0x80000000u);
