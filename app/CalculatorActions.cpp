// What the two buttons do.
#include "CalculatorMain.h"
#include "ControlText.h"
#include "FinishDialog.h"
#include "ProcFrame.h"
#include "ProgramVariables.h"

namespace {
bool IsClick(UINT message, WPARAM wParam) {
  return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
}
}  // namespace

LRESULT CALLBACK CalcAction(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ProcFrame frame;
  if (!IsClick(message, wParam)) return 0;
  Program.spacingText = GetControlText(GetControlHandle(dialog, SpacingField));
  Program.voltageText = GetControlText(GetControlHandle(dialog, VoltageField));
  Program.currentText = GetControlText(GetControlHandle(dialog, CurrentField));
  ComputeResistivity(Program.spacingText, Program.voltageText, Program.currentText,
                     Program.values);
  Program.resultText = ResistivityResultText(Program.values);
  // Through the program's own handle of the dialog; both name the same one.
  SetControlText(GetControlHandle(Program.dialogHandle, ResultField), Program.resultText);
  return 0;
}

LRESULT CALLBACK DoneAction(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ProcFrame frame;
  if (!IsClick(message, wParam)) return 0;
  FinishDialog(dialog, 1);
  return 1;
}
