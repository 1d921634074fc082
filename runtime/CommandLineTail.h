// The argument tail: what follows the program name on a command line.
#pragma once

// Returns a pointer into `commandLine` (NUL-terminated) where the arguments
// begin. Only the space 0x20 separates; a tab after the name stays in the tail.
//   CommandLineTail("\"C:\\My Tools\\t.exe\"   -a b") -> "-a b"
//   CommandLineTail("t.exe\t-a")                      -> "\t-a"
//   CommandLineTail("  t.exe -a")                     -> "t.exe -a"
const char* CommandLineTail(const char* commandLine);
