#include <gtest/gtest.h>

#include <cstring>

#include "FpuEnvironment.h"
#include "RuntimeState.h"

namespace {
DWORD WINAPI ReadThreadDefaults(void* out) {
  ThreadState* state = CurrentThreadState();
  if (!state) return 1;
  *static_cast<DialogDefaults*>(out) = state->dialogDefaults;
  if (state == RuntimeState.mainThreadState) return 2;
  state->dialogDefaults.pointSize = 99;  // must not reach the main thread
  // A second call finds the same block.
  return CurrentThreadState() == state ? 0 : 3;
}

DialogDefaults DefaultsOfNewThread() {
  DialogDefaults seen{};
  HANDLE thread = CreateThread(nullptr, 0, ReadThreadDefaults, &seen, 0, nullptr);
  EXPECT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  DWORD code = 99;
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  EXPECT_EQ(code, 0u);
  return seen;
}

TEST(ProgramStartup, PreparedTheMainThreadAndTheProcess) {
  ThreadState* state = CurrentThreadState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state, RuntimeState.mainThreadState);
  EXPECT_STREQ(state->dialogDefaults.faceName, "MS Sans Serif");
  EXPECT_EQ(state->dialogDefaults.pointSize, 8u);
  EXPECT_EQ(RuntimeState.moduleHandle, GetModuleHandleA(nullptr));
  EXPECT_EQ(RuntimeState.versionInfo.dwOSVersionInfoSize, 148u);
  EXPECT_EQ(ReadFpuControl() & ~0x40, kProcessFpuControl);  // bit 6 reads back as 1
}

TEST(CurrentThreadState, NewThreadCopiesTheMainThreadsCurrentDefaults) {
  DialogDefaults& mainDefaults = RuntimeState.mainThreadState->dialogDefaults;
  const DialogDefaults saved = mainDefaults;
  std::strcpy(mainDefaults.faceName, "Tahoma");
  mainDefaults.pointSize = 10;

  DialogDefaults seen = DefaultsOfNewThread();
  EXPECT_EQ(mainDefaults.pointSize, 10u);
  mainDefaults = saved;
  EXPECT_STREQ(seen.faceName, "Tahoma");
  EXPECT_EQ(seen.pointSize, 10u);
}
}  // namespace
