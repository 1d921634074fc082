// Ending a dialog: its result goes to the show's destination, then the window goes.
#include "FinishDialog.h"

#include "RecordRegistry.h"

void FinishDialog(HWND dialog, int32_t result) {
  SendMessageA(dialog, WM_CLOSE, 0, 0);
  HWND owner = reinterpret_cast<HWND>(GetWindowLongA(dialog, GWL_HWNDPARENT));
  // EnableWindow answers nonzero when the owner had been disabled.
  bool ownerWasDisabled = owner && EnableWindow(owner, TRUE);
  if (WindowRecord* record = FindRecord(dialog)) {
    if (record->resultDestination) *record->resultDestination = result;
    HACCEL table = record->acceleratorTable;
    record->acceleratorTable = nullptr;  // a dialog that survives must not use it
    if (table) DestroyAcceleratorTable(table);
  }
  if (!DestroyWindow(dialog) && ownerWasDisabled) EnableWindow(owner, FALSE);
}
