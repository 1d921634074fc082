// A running terrax.exe, driven from outside as a user would drive it.
// Every wait is for a condition and bounded by the hang limit: a calculator
// that hangs fails the test, never the run.
#pragma once
#include <windows.h>

#include <string>

#include "WaitUntil.h"

class CalculatorProcess {
 public:
  // Starts terrax.exe from this executable's folder and waits until its dialog
  // is visible and active.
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
  // would post it; Settle() waits until all of it has been dispatched (a test
  // failure when it never is).
  void PostKey(HWND window, UINT virtualKey);
  void PostChar(HWND window, char character);
  void PostClick(HWND window, int x, int y);
  void PostDrag(HWND window, int fromX, int toX, int y);
  void Settle();

  // SendMessageTimeoutA; the result, or 0 when the calculator did not answer
  // within the hang limit.
  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  HWND Focus() const;  // the calculator thread's focus window, or 0
  // True when the process ended within the hang limit; its exit code goes to `exitCode`.
  bool WaitForExit(DWORD& exitCode);

 private:
  PROCESS_INFORMATION process_{};
  HWND dialog_ = nullptr;
  unsigned settleCount_ = 0;
};
