// The batch mode: one TAB-separated, escaped command per input line, one
// output line per input line, malformed lines answered with "ERR:".
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// Runs one line (without its LF; a CR before the LF is dropped) and appends
// the answer and an LF to `output`.
//   "rho\t50\t2.0\t2.0"        -> "314.2\n"
//   "format\t-5\t#;(#)\\t"      -> "(5)\\t\n"
//   "rho\t50"                  -> "ERR: usage: rho A V I\n"
void RunBatchLine(std::string_view line, std::string& output);

// Answers every line of `input` on `output`, up to the end of the input.
// False when reading or writing failed.
bool RunBatch(std::FILE* input, std::FILE* output);
