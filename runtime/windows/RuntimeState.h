// The one process-wide record of the runtime and the per-thread state (Windows).
#pragma once
#include <windows.h>

#include <cstdint>

struct ReleaseEntry;
struct WindowRecord;

// Face name and point size for new dialogs of one thread.
struct DialogDefaults {
  char faceName[32];   // up to 31 characters and a NUL
  uint32_t pointSize;  // 0..255
};

struct ThreadState {
  DialogDefaults dialogDefaults;
};

// Zero until start-up (RunProgram) fills it in. The static empty text that
// every empty text value reads is a constant of the text values themselves.
struct RuntimeStateType {
  volatile LONG registryLock;      // window-record registry spin lock, 0 = free
  DWORD threadSlot;                // TlsAlloc index of the ThreadState slot
  ThreadState* mainThreadState;
  const char* argumentTail;        // command line after the program name
  uint32_t showCommand;
  HINSTANCE moduleHandle;          // instance for every window and image of the toolkit
  WindowRecord* registryHead;      // newest record first
  HWND droppedDownCombo;           // combo box whose list is dropped down, or 0
  const ReleaseEntry* globalReleases;  // the program's global texts, released at shutdown
  OSVERSIONINFOA versionInfo;
};

extern RuntimeStateType RuntimeState;

// The calling thread's ThreadState, created on first use (a copy of the main
// thread's defaults); null when no memory is left.
ThreadState* CurrentThreadState();

// Frees the calling thread's ThreadState, if it has one, and empties its slot.
void EndThreadState();
