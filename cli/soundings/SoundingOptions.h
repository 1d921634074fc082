// The options that the sounding commands share: the readings file, the
// array, the unit of lengths and the output form.
#pragma once
#include <optional>
#include <string>

#include "ByteStreams.h"
#include "ReadingsTable.h"

namespace CLI {
class App;
}

struct SoundingOptions {
  std::string command;    // its name, for its --help in usage errors
  std::string file;       // "-" for standard input
  std::string arrayName;  // "" to infer the array from the columns
  std::string unitName = "m";
  bool json = false;
  int digits = 0;  // significant digits in CSV and JSON; 0 for shortest round-trip
};

// --array and --unit on `command` (and its name in `options`); --json and
// --digits.
void AddArrayAndUnitOptions(CLI::App& command, SoundingOptions& options);
void AddOutputOptions(CLI::App& command, SoundingOptions& options);

LengthUnit UnitOf(const SoundingOptions& options);

// A usage error of a sounding command, naming its help; returns the exit code.
//   invert, "--layers: ..." -> "terrax-cli: --layers: ... (terrax-cli invert --help)"
int ReportUsageError(const SoundingOptions& options, const std::string& message);

// What a readings table may hold, for the end of a command's --help: the
// columns, the other names people give them, and the units of each quantity.
std::string ReadingsTableHelp();

// The readings file as messages name it: its path escaped as EscapedText.h
// does, so that it stays on one line, or "standard input".
std::string FileNameInMessages(const SoundingOptions& options);

// The array --array names, none when it is not given; false with `error`
// for a name of no known array.
bool ArrayOf(const SoundingOptions& options, std::optional<ElectrodeArray>& array,
             std::string& error);

// The reader's options from the command's; false with `error` for an array
// of no known name.
bool ReadingsOptionsOf(const SoundingOptions& options, bool measurementsRequired,
                       ReadingsOptions& readings, std::string& error);

// Reads and checks the readings FILE; on failure reports it (unreadable:
// exit 3, bad contents: exit 4, naming the file, line and column) and
// returns that exit code, otherwise writes the table's notices to standard
// error ("sheet.csv: columns not read: 'notes'") and returns 0.
int ReadReadingsFile(const SoundingOptions& options, bool measurementsRequired,
                     ByteSource& standardInput, ReadingsTable& table);

// The same, reporting nothing: 0, or the exit code ReadReadingsFile would
// give (2 for an array of no known name) with the message it would report;
// the table's notices are left in it.
int ReadReadingsQuietly(const SoundingOptions& options, bool measurementsRequired,
                        ByteSource& standardInput, ReadingsTable& table, std::string& message);
