// A whole input file in memory, or standard input when the name is "-".
#pragma once
#include <string>

#include "ByteStreams.h"

// False with `error` saying why ("cannot read 'x.csv': No such file or
// directory") when the file cannot be opened or read to its end.
bool ReadInputFile(const std::string& path, ByteSource& standardInput, std::string& contents,
                   std::string& error);

// The input as messages name it before ": ": "standard input" for "-", else
// the path escaped as AppendEscaped does (EscapedText.h), so that it stays on
// one line and sends no control bytes; it stands unquoted and whole.
//   "-"              -> "standard input"
//   "d\x1B[2J\n.json" -> "d\\x1B[2J\\n.json"
std::string InputNameInMessages(const std::string& path);
