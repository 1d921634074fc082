// The one instance of the program-wide variables and their release list.
#include "ProgramVariables.h"

ProgramVariables Program;

const ReleaseEntry ProgramTexts[] = {
    Program.spacingText, Program.voltageText, Program.currentText, Program.resultText, {}};
