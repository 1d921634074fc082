// Reading a named file, or standard input, to its end.
#include "InputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "EscapedText.h"

namespace {

constexpr size_t kChunkBytes = 1 << 16;

bool ReadAll(ByteSource& source, std::string& contents) {
  for (;;) {
    const size_t held = contents.size();
    contents.resize(held + kChunkBytes);
    const long got = source.Read(&contents[held], kChunkBytes);
    contents.resize(held + (got > 0 ? static_cast<size_t>(got) : 0));
    if (got <= 0) return got == 0;
  }
}

bool ReadAll(std::FILE* file, std::string& contents) {
  char chunk[kChunkBytes];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, got);
  return !std::ferror(file);
}

}  // namespace

bool ReadInputFile(const std::string& path, ByteSource& standardInput, std::string& contents,
                   std::string& error) {
  contents.clear();
  if (path == "-") {
    if (ReadAll(standardInput, contents)) return true;
    error = "cannot read standard input: " + standardInput.ErrorText();
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  bool read = file != nullptr && ReadAll(file, contents);
  const int reason = errno;
  if (file) std::fclose(file);
  if (!read) error = "cannot read " + QuotedText(path) + ": " + std::strerror(reason);
  return read;
}

std::string InputNameInMessages(const std::string& path) {
  if (path == "-") return "standard input";
  std::string name;
  AppendEscaped(path, name);
  return name;
}
