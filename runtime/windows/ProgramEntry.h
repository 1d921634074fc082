// The program's entry: start-up, the call of the main function, shutdown.
#pragma once
#include <windows.h>

#include <cstdint>

struct ReleaseEntry;

// The classic four-argument main function of a GUI program; its result is the exit code.
using MainFunction = int32_t (*)(HINSTANCE module, HINSTANCE previous, const char* argumentTail,
                                 uint32_t showCommand);
using SlotAllocator = DWORD(WINAPI*)();

// Prepares RuntimeState, the main thread's ThreadState and the floating-point
// environment, calls `main`, releases `globalReleases` and ends the process
// with main's result. Show command and argument tail come from the process's
// own start-up information and command line, whatever the C++ entry was given.
// When `allocateSlot` finds no thread-storage slot (or no memory is left for
// the first ThreadState) the process ends with 255 and main never runs.
//   int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { RunProgram(CalculatorMain, Globals); }
//   started as `calc.exe -a` with SW_SHOWMINNOACTIVE: main(module, 0, "-a", 7)
//   RunProgram(main, nullptr, FailingAllocator): exit code 255
[[noreturn]] void RunProgram(MainFunction main, const ReleaseEntry* globalReleases = nullptr,
                             SlotAllocator allocateSlot = TlsAlloc);
