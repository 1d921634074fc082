// Walks the top-level windows for one of a given title and process; reads a
// thread's active and focus windows.
#include "WindowSearch.h"

#include <cstring>

namespace {
struct Search {
  const char* title;
  DWORD processId;
  HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (search->processId != 0 && owner != search->processId) return TRUE;
  char title[256];
  if (IsWindowVisible(window) && GetWindowTextA(window, title, sizeof title) > 0 &&
      std::strcmp(title, search->title) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND FindVisibleWindow(const char* title, DWORD processId) {
  Search search{title, processId, nullptr};
  EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

GUITHREADINFO ThreadInput(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(threadId, &info)) info = GUITHREADINFO{};
  return info;
}

bool DialogIsActive(HWND dialog) {
  GUITHREADINFO info = ThreadInput(GetWindowThreadProcessId(dialog, nullptr));
  return info.hwndActive == dialog && IsChild(dialog, info.hwndFocus);
}
