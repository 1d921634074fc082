// Starting terrax.exe, finding its dialog and talking to it across processes.
#include "CalculatorProcess.h"

#include <vector>

#include "WindowSearch.h"

namespace {
constexpr char kTitle[] = "TERRAX Zazedi Zeraz";
constexpr DWORD kSendTimeout = 5000;
constexpr DWORD kShowTimeout = 15000;

std::string CalculatorPath() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, n);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + "terrax.exe";
}

// Active and focus windows of a thread; all 0 when it cannot be read.
GUITHREADINFO ThreadInput(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(threadId, &info)) info = GUITHREADINFO{};
  return info;
}
}  // namespace

CalculatorProcess::CalculatorProcess() {
  std::string path = CalculatorPath();
  std::string commandLine = "\"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_))
    return;
  WaitUntil(kShowTimeout, [&] {
    dialog_ = FindVisibleWindow(kTitle, process_.dwProcessId);
    return dialog_ != nullptr;
  });
  // The dialog is activated a moment after it shows, and activation moves
  // the focus: input sent before then could be undone by it.
  WaitUntil(kShowTimeout, [&] {
    GUITHREADINFO info = ThreadInput(process_.dwThreadId);
    return info.hwndActive == dialog_ && IsChild(dialog_, info.hwndFocus);
  });
}

CalculatorProcess::~CalculatorProcess() {
  if (!process_.hProcess) return;
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    if (dialog_) PostMessageA(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

LRESULT CalculatorProcess::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeout, &result);
  return static_cast<LRESULT>(result);
}

std::string CalculatorProcess::WindowText(HWND window) const {
  std::vector<char> buffer(4096);
  LRESULT n = Send(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data(), static_cast<size_t>(n));
}

void CalculatorProcess::SetText(int id, const std::string& text) {
  Send(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool CalculatorProcess::Click(int id) {
  DWORD_PTR ignored;
  return SendMessageTimeoutA(Control(id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeout,
                             &ignored) != 0;
}

void CalculatorProcess::PostKey(HWND window, UINT virtualKey) {
  LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  PostMessageA(window, WM_KEYDOWN, virtualKey, scan | 1);
  PostMessageA(window, WM_KEYUP, virtualKey, scan | 1 | 0xC0000000);
}

void CalculatorProcess::PostChar(HWND window, char character) {
  PostMessageA(window, WM_CHAR, static_cast<unsigned char>(character), 1);
}

void CalculatorProcess::PostClick(HWND window, int x, int y) {
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void CalculatorProcess::PostDrag(HWND window, int fromX, int toX, int y) {
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, y));
  PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(toX, y));
}

// Posted messages are dispatched in order, so once a marker posted last has
// taken effect every message posted before it has been handled. The marker
// sets the typing limit of the read-only result field, which nothing else uses.
void CalculatorProcess::Settle() {
  const WPARAM marker = 40000 + (++settleCount_ % 1000);
  HWND result = Control(106);
  PostMessageA(result, EM_SETLIMITTEXT, marker, 0);
  WaitUntil(kSendTimeout,
            [&] { return static_cast<WPARAM>(Send(result, EM_GETLIMITTEXT)) == marker; });
}

HWND CalculatorProcess::Focus() const { return ThreadInput(process_.dwThreadId).hwndFocus; }

bool CalculatorProcess::WaitForExit(DWORD milliseconds, DWORD& exitCode) {
  if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.hProcess, &exitCode) != 0;
}
