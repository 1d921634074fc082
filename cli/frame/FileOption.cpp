// Options that name a file, refused empty.
#include "FileOption.h"

#include <CLI/CLI.hpp>

CLI::Option* AddFileOption(CLI::App& command, const std::string& name, std::string& file,
                           const std::string& help) {
  // No description: the option's help reads as that of any other.
  const CLI::Validator named(
      [](std::string& value) { return value.empty() ? "the file's name is empty" : ""; }, "");
  return command.add_option(name, file, help)->check(named);
}
