// Where a write to a named file lands, and how, so that writing a file never
// turns a link, a FIFO or a device into a regular file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

struct WriteTarget {
  // The name with its symbolic links followed: a link stays a link, and the
  // file it leads to is what gets written.
  std::string path;
  // Written in place (opened and written, never replaced): anything that
  // exists and is not a regular file, such as a FIFO or a device, which a
  // rename would replace with a regular file.
  bool inPlace = false;
  // An existing regular file's permissions, which the file replacing it keeps.
  std::optional<std::filesystem::perms> permissions;
};

// The target of `name`; false with `reason` ("Too many levels of symbolic
// links") when its links cannot be followed.
//   "map.svg" (missing)                -> {"map.svg", false, none}
//   "map.svg" (a file of mode 600)     -> {"map.svg", false, 600}
//   "link.svg" -> "maps/map.svg"       -> {"maps/map.svg", ...}
//   "/dev/null"                        -> {"/dev/null", true, none}
bool FindWriteTarget(const std::string& name, WriteTarget& target, std::string& reason);
