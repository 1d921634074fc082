// The progress line: written only to a terminal, padded over what it replaces.
#include "ProgressLine.h"

#include <cmath>

#ifdef _WIN32
#include <io.h>
#define TERRAX_IS_TERMINAL(file) (_isatty(_fileno(file)) != 0)
#else
#include <unistd.h>
#define TERRAX_IS_TERMINAL(file) (isatty(fileno(file)) != 0)
#endif

ProgressLine::ProgressLine()
    : ProgressLine(stderr, TERRAX_IS_TERMINAL(stderr), std::chrono::seconds(1)) {}

ProgressLine::ProgressLine(std::FILE* file, bool terminal, std::chrono::milliseconds delay)
    : file_(file), terminal_(terminal), showFrom_(std::chrono::steady_clock::now() + delay) {}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Show(const std::string& text) {
  if (!terminal_ || std::chrono::steady_clock::now() < showFrom_) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  // Spaces over whatever of the longer line before would be left.
  const std::string line =
      "\r" + text + std::string(shown_ > text.size() ? shown_ - text.size() : 0, ' ');
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
  shown_ = text.size();
}

void ProgressLine::Clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (shown_ == 0) return;
  const std::string blank = "\r" + std::string(shown_, ' ') + "\r";
  std::fwrite(blank.data(), 1, blank.size(), file_);
  std::fflush(file_);
  shown_ = 0;
}

std::string PercentDone(double share) {
  return std::to_string(static_cast<int>(std::floor(share * 100))) + " %";
}
