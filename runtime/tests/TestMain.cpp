// Test entry: every test runs under the process's floating-point environment.
#include <gtest/gtest.h>

#include "FpuEnvironment.h"

int main(int argc, char** argv) {
  RestoreFpuControl();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
