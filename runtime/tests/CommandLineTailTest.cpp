#include <gtest/gtest.h>

#include <cstring>

#include "CommandLineTail.h"

namespace {
struct TailCase {
  const char* commandLine;
  const char* tail;
};

const TailCase kTailCases[] = {
    {"\"C:\\Program Files\\terrax.exe\"   -a b", "-a b"},
    {"terrax.exe -a", "-a"},
    {"terrax.exe", ""},
    {"terrax.exe\t-a", "\t-a"},
    {"   terrax.exe -a", "terrax.exe -a"},
    {"", ""},
    {"\"C:\\no closing quote -a", ""},
    {"\"\"", ""},
    {"\"a b\"-x", "-x"},            // nothing needs to separate a closing quote
    {"\"a b\"\t-x", "\t-x"},        // only spaces are skipped after the quote
    {"terrax.exe\x01-a", "\x01-a"},  // any control code ends the name
    {"na\xE9me.exe  -a", "-a"},     // bytes above 0x7F belong to the name
    {"terrax.exe   ", ""},
    {"terrax.exe \"a b\"", "\"a b\""},
};

TEST(CommandLineTail, SkipsTheProgramName) {
  for (const TailCase& c : kTailCases) {
    const char* tail = CommandLineTail(c.commandLine);
    EXPECT_STREQ(tail, c.tail) << "command line: " << c.commandLine;
    // The tail is the end of the line itself, not a copy.
    EXPECT_EQ(tail, c.commandLine + std::strlen(c.commandLine) - std::strlen(c.tail));
  }
}
}  // namespace
