// User text made safe for one line: the batch mode's field escaping, and the
// one form every message quotes user text in (cells, station names, file
// names), so that no byte of it can break a line or drive a terminal.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Appends `field` with "\" as "\\", TAB as "\t", LF as "\n", CR as "\r" and
// every other byte outside 0x20..0x7E as "\xHH" (upper-case hex).
//   "a\tb"  -> "a\\tb"
//   "\xB5"  -> "\\xB5"
//   "C:\\x" -> "C:\\\\x"
void AppendEscaped(std::string_view field, std::string& out);

// How much of user text a message quotes before it cuts the rest.
constexpr size_t kQuotedBytes = 32;

// User text inside a message: escaped as above so that the message stays one
// line, and at most its first kQuotedBytes bytes, with the full length when
// cut.
//   "abc"          -> "'abc'"
//   "S\x1B[2J\rX"  -> "'S\\x1B[2J\\rX'"
//   2 MB of "x"    -> "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (2000000 bytes)"
std::string QuotedText(std::string_view text);
