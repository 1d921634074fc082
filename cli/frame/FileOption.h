// Options whose value names a file. Given empty, such an option names no
// file; left to itself it would read as not given (no map, no picture, the
// design's own soil), so it is a usage error instead.
#pragma once
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// Adds the option `name` ("--map") to `command`, its value held in `file`.
//   --map ''  -> usage error "--map: the file's name is empty"
CLI::Option* AddFileOption(CLI::App& command, const std::string& name, std::string& file,
                           const std::string& help);
