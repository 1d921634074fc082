// Texts handed to the platform: NUL-terminated copies of text values.
#pragma once
#include "DynString.h"

// A copy of `text` with a NUL after it, freed with the object. A text that
// holds a NUL ends there for the platform. Empty when no memory is left.
class PlatformText {
 public:
  explicit PlatformText(TextView text);
  ~PlatformText();
  PlatformText(const PlatformText&) = delete;
  PlatformText& operator=(const PlatformText&) = delete;

  const char* Get() const { return bytes_ ? bytes_ : ""; }

 private:
  char* bytes_;
};
