// NUL-terminated copies of text values for platform calls.
#include "PlatformText.h"

#include <cstdlib>
#include <cstring>

PlatformText::PlatformText(TextView text)
    : bytes_(static_cast<char*>(std::malloc(size_t{text.length} + 1))) {
  if (!bytes_) return;
  std::memcpy(bytes_, text.bytes, text.length);
  bytes_[text.length] = '\0';
}

PlatformText::~PlatformText() { std::free(bytes_); }
