// The calculator: its one dialog and the actions of its two buttons.
#pragma once
#include <windows.h>

#include <cstdint>

// Identifiers of the dialog's controls; every label has -1, and none has 105.
enum CalculatorControl : int32_t {
  LabelId = -1,
  SpacingField = 102,
  VoltageField = 103,
  CurrentField = 104,
  ResultField = 106,
  CalcButton = 107,
  DoneButton = 108,
};

// Builds the dialog, shows it modally and returns 0 once it has ended.
//   started normally: shows "50", "2.0", "2.0" and an empty result; returns 0
//   ended by DONE: Program.modalResult = 1; by the close command: 0
int32_t CalculatorMain(HINSTANCE module, HINSTANCE previous, const char* argumentTail,
                       uint32_t showCommand);

// CALC (control 107): reads 102, 103, 104, computes and writes the rendered
// resistivity into 106. Never claims the message.
//   fields "50", "2.0", "2.0" -> result "314.2"
//   fields "500", "2", "2"    -> result "3141.6"
//   fields "", "2.0", "2.0"   -> result "0."
LRESULT CALLBACK CalcAction(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// DONE (control 108): finishes the dialog with 1 and claims the click.
LRESULT CALLBACK DoneAction(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
