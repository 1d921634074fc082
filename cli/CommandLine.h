// terrax-cli's command line: the commands, their arguments and options, and
// their help, read by CLI11.
#pragma once
#include "ByteStreams.h"

// Reads the arguments (argv[0] is the program), runs the command they name
// with `input` as standard input and `output` as standard output, and returns
// the exit code. Failures are reported on standard error in one line.
//   {"terrax-cli", "rho", "50", "2.0", "2.0"} -> "314.2\n", 0
//   {"terrax-cli", "rho", "50"}               -> "terrax-cli: usage: rho A V I", 2
int RunCommandLine(int argc, const char* const* argv, ByteSource& input, ByteSink& output);
