// The commands that print numbers: each takes its arguments as byte strings
// and yields output fields, or a message saying what was wrong.
#pragma once
#include <string>
#include <vector>

using CommandWords = std::vector<std::string>;  // the command's name, then its arguments
using CommandFields = std::vector<std::string>;

// Runs words[0] (`words` is never empty) with the arguments that follow. On a
// usage error returns false with a one-line, TAB-free `error` in which the
// user's text is escaped; a text that is no number is not a usage error.
//   {"rho", "50", "2.0", "2.0"}  -> {"314.2"}
//   {"parse", "1.5"}              -> {"3FF8000000000000", "3FFFC000000000000000"}
//   {"digits", "-2.5", "15"}     -> {"250000000000000", "1", "1"}
bool RunCommand(const CommandWords& words, CommandFields& fields, std::string& error);

// Every command with its arguments: "parse TEXT, rhovalue A V I, ...".
std::string CommandSummary();
