// Skipping the program name at the head of a command line.
#include "CommandLineTail.h"

namespace {
const char* SkipSpaces(const char* p) {
  while (*p == ' ') ++p;
  return p;
}
}  // namespace

const char* CommandLineTail(const char* commandLine) {
  const char* p = commandLine;
  // A quoted name runs to the closing quote; without one nothing is left.
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    return *p ? SkipSpaces(p + 1) : p;
  }
  // Leading spaces are skipped and the name becomes part of the tail.
  if (*p == ' ') return SkipSpaces(p);
  // Otherwise the name ends at the first code 0x20 or lower (bytes above 0x7F
  // belong to it); a space there is skipped, any other control code starts the tail.
  while (static_cast<unsigned char>(*p) > 0x20) ++p;
  return *p == ' ' ? SkipSpaces(p) : p;
}
