// The process entry point: runs the program's static initialisers, then the
// runtime's start-up, the calculator and shutdown; it never returns.
//
// terrax.exe is linked without the C runtime's start-up code, a quarter of
// the executable. What the calculator needs of it is done here; the rest
// (argument vectors, floating-point set-up, exit handlers) the runtime does
// its own way or the program does not use.
#include "CalculatorMain.h"
#include "ProgramEntry.h"
#include "ProgramVariables.h"

// The linker's list of static initialisers: -1, the functions, then 0.
extern "C" void (*__CTOR_LIST__[])();

// Static initialisers only register destructors of globals. The process ends
// in ExitProcess, which runs none of them: the runtime's release list frees
// the program's texts instead.
extern "C" int atexit(void (*)()) { return 0; }

namespace {
// In reverse order of the list, as the compiler expects.
void RunStaticInitialisers() {
  int n = 1;
  while (__CTOR_LIST__[n]) ++n;
  while (--n > 0) __CTOR_LIST__[n]();
}
}  // namespace

// The loader calls the entry on a stack aligned to 4 bytes only.
extern "C" __attribute__((force_align_arg_pointer)) void ProcessEntry() {
  RunStaticInitialisers();
  RunProgram(CalculatorMain, ProgramTexts);
}
