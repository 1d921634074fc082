// Test entry for the Windows tree: GoogleTest runs as the main function of a
// real program start-up, so module handle, ThreadState and 0x133F are in place.
#include <gtest/gtest.h>

#include <cstdio>

#include "ProgramEntry.h"

namespace {
int argumentCount;
char** argumentValues;

int32_t RunAllTests(HINSTANCE, HINSTANCE, const char*, uint32_t) {
  testing::InitGoogleTest(&argumentCount, argumentValues);
  int result = RUN_ALL_TESTS();
  // The process ends in ExitProcess, which does not flush the C streams.
  std::fflush(stdout);
  std::fflush(stderr);
  return result;
}
}  // namespace

int main(int argc, char** argv) {
  argumentCount = argc;
  argumentValues = argv;
  RunProgram(RunAllTests);
}
