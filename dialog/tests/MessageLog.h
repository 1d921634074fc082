// Messages seen by test callbacks, in order, to compare against tables of
// expected sequences.
#pragma once
#include <windows.h>

#include <ostream>
#include <vector>

struct LoggedMessage {
  char source;  // 'c' control callback, 'd' dialog callback, 'o' owner window
  UINT message;
  WPARAM wParam;
  bool operator==(const LoggedMessage& other) const {
    return source == other.source && message == other.message && wParam == other.wParam;
  }
};

inline std::ostream& operator<<(std::ostream& out, const LoggedMessage& m) {
  return out << m.source << ":0x" << std::hex << m.message << "/" << m.wParam << std::dec;
}

inline std::vector<LoggedMessage>& MessageLog() {
  static std::vector<LoggedMessage> log;
  return log;
}

inline void LogMessage(char source, UINT message, WPARAM wParam) {
  MessageLog().push_back({source, message, wParam});
}
