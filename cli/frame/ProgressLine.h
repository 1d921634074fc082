// One line of progress on standard error for a person watching a long run,
// rewritten in place ("\r") and cleared when the run is done. It stays silent
// for the first second, so that quick runs show nothing, and altogether when
// standard error is no terminal (a file, a pipe, a script's capture), so that
// what scripts read never holds it.
#pragma once
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

class ProgressLine {
 public:
  // On standard error, shown after a second, where it is a terminal.
  ProgressLine();
  // On `file`, shown after `delay`, only where `terminal`.
  ProgressLine(std::FILE* file, bool terminal, std::chrono::milliseconds delay);
  ~ProgressLine();  // clears the line
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Replaces the line with `text` (short: it must fit the terminal's width),
  // once the delay has passed; callable from any thread.
  //   Show("solve, 25 % done") -> "\rsolve, 25 % done"
  void Show(const std::string& text);
  // Blanks the line and returns to its start: "\r" + spaces + "\r"; nothing
  // when nothing is shown.
  void Clear();

 private:
  std::mutex mutex_;
  std::FILE* file_;
  bool terminal_;
  std::chrono::steady_clock::time_point showFrom_;
  size_t shown_ = 0;  // the characters on the line now
};

// A share as a whole percentage for the line: 0.256 -> "25 %".
std::string PercentDone(double share);
