// The checks the fuzz targets share: a broken invariant stops the run at
// once, where libFuzzer keeps the input that broke it.
#pragma once
#include <cmath>
#include <cstddef>
#include <string_view>

inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

inline bool PositiveAndFinite(double x) { return x > 0 && std::isfinite(x); }

// Lines of a text, a last one without its LF included.
//   "a\nb" -> 2;  "a\n" -> 1;  "" -> 0
inline size_t CountLines(std::string_view text) {
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}
