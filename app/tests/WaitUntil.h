// Waiting for another process: a condition polled until it holds, with an
// overall limit that only keeps a hung program from stalling the run.
#pragma once
#include <windows.h>

// Far beyond what any wait takes on a loaded machine under Wine; reached only
// when the program under test hangs.
constexpr DWORD kHangLimitMilliseconds = 30000;

// Calls `condition` every 10 ms until it holds (true) or the limit has passed (false).
template <typename Condition>
bool WaitUntil(Condition condition, DWORD limitMilliseconds = kHangLimitMilliseconds) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= limitMilliseconds) return false;
    Sleep(10);
  }
  return true;
}
