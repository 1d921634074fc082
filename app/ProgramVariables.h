// The calculator's program-wide variables: zero at start-up, kept between
// presses of CALC, texts released at shutdown.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"
#include "ReleaseList.h"
#include "Resistivity.h"

struct ProgramVariables {
  HWND dialogHandle;
  int32_t modalResult;  // how the dialog ended; nothing reads it
  DynString spacingText;
  DynString voltageText;
  DynString currentText;
  DynString resultText;  // empty until the first CALC
  ResistivityValues values;
};

extern ProgramVariables Program;

// Every text of Program, for the runtime's shutdown.
extern const ReleaseEntry ProgramTexts[];
