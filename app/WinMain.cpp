// The process entry: everything happens inside the runtime's start-up and shutdown.
#include <windows.h>

#include "CalculatorMain.h"
#include "ProgramEntry.h"
#include "ProgramVariables.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { RunProgram(CalculatorMain, ProgramTexts); }
