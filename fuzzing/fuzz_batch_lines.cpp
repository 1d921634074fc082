// Fuzzes the batch mode's line handling over raw bytes, read in chunks whose
// sizes come from the first byte: one answer line for every input line,
// answers in printable ASCII, every field of an answer unescaping to bytes
// that escape back to the same field, and escaping that round-trips.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BatchMode.h"
#include "Escaping.h"

namespace {

class ChunkedBytes : public ByteSource {
 public:
  ChunkedBytes(const char* bytes, size_t size, size_t chunk) : bytes_(bytes), left_(size), chunk_(chunk) {}
  long Read(char* buffer, size_t capacity) override {
    size_t n = left_ < chunk_ ? left_ : chunk_;
    if (n > capacity) n = capacity;
    for (size_t i = 0; i < n; ++i) buffer[i] = bytes_[i];
    bytes_ += n;
    left_ -= n;
    return static_cast<long>(n);
  }
  bool Ready() override { return chunk_ % 2 == 0; }
  std::string ErrorText() const override { return ""; }

 private:
  const char* bytes_;
  size_t left_;
  size_t chunk_;
};

class Collected : public ByteSink {
 public:
  bool Write(const char* bytes, size_t size) override {
    text.append(bytes, size);
    return true;
  }
  std::string ErrorText() const override { return ""; }
  std::string text;
};

size_t CountLines(const std::string& text) {
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void CheckAnswerFields(const std::string& answers) {
  size_t start = 0;
  while (start < answers.size()) {
    const size_t end = answers.find('\n', start);
    const std::string line = answers.substr(start, end - start);
    start = end + 1;
    if (line.compare(0, 5, "ERR: ") == 0) continue;
    for (size_t from = 0;;) {
      const size_t to = line.find('\t', from);
      const std::string field = line.substr(from, to == std::string::npos ? std::string::npos : to - from);
      std::string bytes, again;
      if (!UnescapeField(field, bytes)) __builtin_trap();
      AppendEscaped(bytes, again);
      if (again != field) __builtin_trap();
      if (to == std::string::npos) break;
      from = to + 1;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::string input(bytes, size - 1);
  ChunkedBytes source(bytes, size - 1, data[0] % 17 + 1);
  Collected answers;
  if (RunBatch(source, answers) != BatchEnd::InputDone) __builtin_trap();
  if (CountLines(answers.text) != CountLines(input)) __builtin_trap();
  if (!answers.text.empty() && answers.text.back() != '\n') __builtin_trap();
  for (unsigned char c : answers.text)
    if (c != '\n' && c != '\t' && (c < 0x20 || c > 0x7E)) __builtin_trap();
  CheckAnswerFields(answers.text);
  std::string escaped, unescaped;
  AppendEscaped(input, escaped);
  if (!UnescapeField(escaped, unescaped) || unescaped != input) __builtin_trap();
  return 0;
}
