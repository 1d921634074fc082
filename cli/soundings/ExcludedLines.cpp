// File lines read as the readings on them.
#include "ExcludedLines.h"

#include <cstddef>
#include <set>

#include "EscapedText.h"

namespace {

bool ReadLineNumber(const std::string& text, size_t& line) {
  constexpr size_t kMostDigits = 12;
  if (text.empty() || text.size() > kMostDigits) return false;
  line = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    line = line * 10 + static_cast<size_t>(c - '0');
  }
  return line > 0;
}

}  // namespace

bool ReadExcludedLines(const std::vector<std::string>& items, const ReadingsTable& table,
                       std::vector<bool>& leftOut, std::string& error) {
  std::set<size_t> lines;
  for (const std::string& item : items) {
    size_t line = 0;
    if (!ReadLineNumber(item, line)) {
      error = "--exclude: not a line number: " + QuotedText(item);
      return false;
    }
    lines.insert(line);
  }
  leftOut.assign(items.empty() ? 0 : table.readings.size(), false);
  std::set<size_t> found;
  for (size_t i = 0; i < leftOut.size(); ++i) {
    leftOut[i] = lines.count(table.readings[i].line) > 0;
    if (leftOut[i]) found.insert(table.readings[i].line);
  }
  for (size_t line : lines) {
    if (found.count(line) == 0) {
      error = "--exclude: line " + std::to_string(line) + " holds no reading";
      return false;
    }
  }
  return true;
}
