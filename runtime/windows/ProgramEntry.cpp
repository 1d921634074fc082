// Process start-up and shutdown around the program's main function.
#include "ProgramEntry.h"

#include <objbase.h>

#include "CommandLineTail.h"
#include "FpuEnvironment.h"
#include "ReleaseList.h"
#include "RuntimeState.h"

namespace {
static_assert(sizeof(OSVERSIONINFOA) == 148, "version record size");
static_assert(sizeof(STARTUPINFOA) == 68, "start-up information size");

constexpr DialogDefaults kInitialDialogDefaults{"MS Sans Serif", 8};
constexpr UINT kFailureExitCode = 255;

uint32_t StartupShowCommand() {
  STARTUPINFOA info;
  info.cb = sizeof info;
  info.dwFlags = 0;
  GetStartupInfoA(&info);
  if (info.dwFlags & STARTF_USESHOWWINDOW) return info.wShowWindow;  // WORD, widened without sign
  return SW_SHOWDEFAULT;
}

[[noreturn]] void FailureExit() {
  CoUninitialize();
  ExitProcess(kFailureExitCode);
}

[[noreturn]] void Shutdown(UINT exitCode) {
  // The program's global variables first, then the thread's runtime state and its slot.
  ReleaseVariables(RuntimeState.globalReleases);
  EndThreadState();
  TlsFree(RuntimeState.threadSlot);
  CoUninitialize();
  ExitProcess(exitCode);
}
}  // namespace

void RunProgram(MainFunction main, const ReleaseEntry* globalReleases, SlotAllocator allocateSlot) {
  // The result does not matter: no COM object is ever created.
  CoInitialize(nullptr);
  // Literal texts need no start-up work: they are constexpr LiteralText
  // objects in read-only data, laid out as text values.
  // Nothing reads the version record; a failure is ignored.
  RuntimeState.versionInfo.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  GetVersionExA(&RuntimeState.versionInfo);
  // What the main function is given.
  RuntimeState.showCommand = StartupShowCommand();
  RuntimeState.argumentTail = CommandLineTail(GetCommandLineA());
  RuntimeState.moduleHandle = GetModuleHandleA(nullptr);
  // The thread-storage slot and the main thread's state.
  DWORD slot = allocateSlot();
  if (slot == TLS_OUT_OF_INDEXES) FailureExit();
  RuntimeState.threadSlot = slot;
  RuntimeState.mainThreadState = nullptr;
  ThreadState* mainState = CurrentThreadState();
  if (!mainState) FailureExit();
  RuntimeState.mainThreadState = mainState;
  mainState->dialogDefaults = kInitialDialogDefaults;
  // The program's globals are C++ objects without initialisers, zero from
  // static initialisation (an empty DynString is the null handle). The
  // registry and the toolkit's fields start empty.
  RuntimeState.registryHead = nullptr;
  RuntimeState.registryLock = 0;
  RuntimeState.droppedDownCombo = nullptr;
  RestoreFpuControl();
  // Released at shutdown, once the main function has returned.
  RuntimeState.globalReleases = globalReleases;
  // The main function's result becomes the exit code.
  int32_t result = main(RuntimeState.moduleHandle, nullptr, RuntimeState.argumentTail,
                        RuntimeState.showCommand);
  Shutdown(static_cast<UINT>(result));
}
