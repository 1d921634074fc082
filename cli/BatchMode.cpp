// Batch mode: lines in, lines out, nothing stops the run.
#include "BatchMode.h"

#include <algorithm>

#include "Commands.h"
#include "Escaping.h"

namespace {

constexpr size_t kChunkBytes = 1 << 16;

// Splits on TAB and unescapes each field; false names the first bad field.
bool SplitWords(std::string_view line, CommandWords& words, std::string& error) {
  words.clear();
  for (size_t start = 0;;) {
    const size_t end = std::min(line.find('\t', start), line.size());
    words.emplace_back();
    if (!UnescapeField(line.substr(start, end - start), words.back())) {
      error = "bad escape in field " + std::to_string(words.size());
      return false;
    }
    if (end == line.size()) return true;
    start = end + 1;
  }
}

bool WriteAll(const std::string& text, std::FILE* output) {
  return std::fwrite(text.data(), 1, text.size(), output) == text.size();
}

}  // namespace

void RunBatchLine(std::string_view line, std::string& output) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  CommandWords words;
  CommandFields fields;
  std::string error;
  if (!SplitWords(line, words, error) || !RunCommand(words, fields, error)) {
    output += "ERR: " + error + "\n";
    return;
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) output += '\t';
    AppendEscaped(fields[i], output);
  }
  output += '\n';
}

bool RunBatch(std::FILE* input, std::FILE* output) {
  std::string pending;  // input not yet answered: at most one partial line
  std::string answers;
  std::string chunk(kChunkBytes, '\0');
  bool written = true;
  for (;;) {
    const size_t got = std::fread(chunk.data(), 1, chunk.size(), input);
    if (got == 0) break;
    // Only the new bytes are searched, so a line of many megabytes costs one pass.
    const size_t searched = pending.size();
    pending.append(chunk.data(), got);
    size_t start = 0;
    for (size_t end = pending.find('\n', searched); end != std::string::npos;
         end = pending.find('\n', start)) {
      RunBatchLine(std::string_view(pending).substr(start, end - start), answers);
      start = end + 1;
    }
    pending.erase(0, start);
    if (answers.size() >= kChunkBytes) {
      written = WriteAll(answers, output) && written;
      answers.clear();
    }
  }
  // A last line without its LF is still a line.
  if (!pending.empty()) RunBatchLine(pending, answers);
  written = WriteAll(answers, output) && written;
  return written && std::fflush(output) == 0 && !std::ferror(input);
}
