// A running terrax.exe, driven from outside as a user would drive it.
// Every wait is bounded: a calculator that hangs fails the test, never the run.
#pragma once
#include <windows.h>

#include <string>

class CalculatorProcess {
 public:
  // Starts terrax.exe from this executable's folder and waits until its dialog is visible.
  CalculatorProcess();
  // Ends the process if a test left it running: SC_CLOSE first, then termination.
  ~CalculatorProcess();
  CalculatorProcess(const CalculatorProcess&) = delete;
  CalculatorProcess& operator=(const CalculatorProcess&) = delete;

  bool Started() const { return dialog_ != nullptr; }
  HWND Dialog() const { return dialog_; }
  HANDLE Process() const { return process_.hProcess; }
  HWND Control(int id) const { return GetDlgItem(dialog_, id); }

  std::string WindowText(HWND window) const;  // through WM_GETTEXT, as the control holds it
  std::string Text(int id) const { return WindowText(Control(id)); }
  void SetText(int id, const std::string& text);
  // BM_CLICK, answered once the button's action has run; false when it was not answered.
  bool Click(int id);

  // Keyboard and mouse input through the calculator's queue, as the system
  // would post it; Settle() waits until all of it has been dispatched.
  void PostKey(HWND window, UINT virtualKey);
  void PostChar(HWND window, char character);
  void PostClick(HWND window, int x, int y);
  void PostDrag(HWND window, int fromX, int toX, int y);
  void Settle();

  // SendMessageTimeoutA; the result, or 0 when the calculator did not answer.
  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  HWND Focus() const;  // the calculator thread's focus window, or 0
  // True when the process ended within `milliseconds`; its exit code goes to `exitCode`.
  bool WaitForExit(DWORD milliseconds, DWORD& exitCode);

 private:
  PROCESS_INFORMATION process_{};
  HWND dialog_ = nullptr;
  unsigned settleCount_ = 0;
};

// Calls `condition` every 10 ms until it holds or `milliseconds` have passed.
template <typename Condition>
bool WaitUntil(DWORD milliseconds, Condition condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(10);
  }
  return true;
}
