// A program for the start-up tests: its main function reports what start-up
// gave it, one "key=value" line each, on standard output.
// TERRAX_PROBE_MODE=fail-slot makes the slot allocation fail.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "DynString.h"
#include "FpuEnvironment.h"
#include "ProgramEntry.h"
#include "ReleaseList.h"
#include "RuntimeState.h"

namespace {
void Report(const char* key, const char* value) {
  char line[512];
  int length = std::snprintf(line, sizeof line, "%s=%s\n", key, value);
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(length), &written, nullptr);
}

void Report(const char* key, unsigned value, const char* format = "%u") {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  Report(key, text);
}
}  // namespace

// The program's globals, as the calculator keeps them.
DynString ProbeText;
double ProbeNumber;
int32_t ProbeCounter;
IUnknown* ProbeReference;

namespace {
// Released after ProbeText at shutdown: reports what the text's release left behind.
struct ShutdownWitness : IUnknown {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override {
    Report("released-text-empty", ProbeText.Empty() ? 1u : 0u);
    return 1;
  }
};
ShutdownWitness witness;

const ReleaseEntry kProbeReleases[] = {ProbeText, ProbeReference, {}};

constexpr int32_t kProbeResult = 1234;

int32_t ProbeMain(HINSTANCE module, HINSTANCE previous, const char* argumentTail,
                  uint32_t showCommand) {
  Report("globals-zero",
         ProbeText.Empty() && ProbeNumber == 0 && ProbeCounter == 0 && !ProbeReference ? 1u : 0u);
  Report("show", showCommand);
  Report("tail", argumentTail);
  Report("previous-null", previous == nullptr ? 1u : 0u);
  Report("module-is-program", module == GetModuleHandleA(nullptr) ? 1u : 0u);
  Report("fpu", ReadFpuControl() & ~0x40u, "%04X");  // the unit reads bit 6 back as 1
  const DialogDefaults& defaults = CurrentThreadState()->dialogDefaults;
  Report("face", defaults.faceName);
  Report("points", defaults.pointSize);
  Report("registry-empty",
         !RuntimeState.registryHead && !RuntimeState.registryLock && !RuntimeState.droppedDownCombo
             ? 1u : 0u);
  ProbeText.Assign(TextView{"owned until shutdown", 20});
  ProbeReference = &witness;
  return kProbeResult;
}

DWORD WINAPI NoSlotLeft() { return TLS_OUT_OF_INDEXES; }

bool SlotShallFail() {
  char mode[32];
  DWORD length = GetEnvironmentVariableA("TERRAX_PROBE_MODE", mode, sizeof mode);
  return length > 0 && length < sizeof mode && std::strcmp(mode, "fail-slot") == 0;
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  RunProgram(ProbeMain, kProbeReleases, SlotShallFail() ? NoSlotLeft : TlsAlloc);
}
