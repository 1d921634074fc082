// terrax-cli: the calculator's numbers and whole soundings from the command
// line and from scripts.
#include "CommandLine.h"
#include "DescriptorStreams.h"
#include "FpuEnvironment.h"
#include "StandardStreams.h"

int main(int argc, char** argv) {
  RestoreFpuControl();
  UseBinaryStandardStreams();
  DescriptorSource input(0);
  DescriptorSink output(1);
  return RunCommandLine(argc, argv, input, output);
}
