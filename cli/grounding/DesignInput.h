// What every command that reads a grounding design shares: its files read
// and refused alike, the soil of --soil and --station, and the map written.
#pragma once
#include <string>

#include "ByteStreams.h"
#include "GroundingDesign.h"
#include "GroundingResults.h"

namespace CLI {
class App;
}

// Reads a file; on failure reports it (exit 3) and returns the exit code.
int ReadWholeFile(const std::string& file, ByteSource& input, std::string& text);

// Reports "FILE: problem" (exit 4) and returns the exit code.
int Refuse(const std::string& file, const std::string& problem);

// Adds --soil SOIL.json and --station NAME to `command`.
void AddSoilOptions(CLI::App& command, std::string& soil, std::string& station);

// Refuses (exit 2) --station without --soil, and the design (the argument
// `argument` names, "DESIGN") and the soil both from standard input; 0 otherwise.
int CheckSoilOptions(const std::string& argument, const std::string& design,
                     const std::string& soil, const std::string& station);

// The soil of the file --soil names, at --station's sounding; exit code 0 or
// the failure's, reported.
int ReadSoilOption(const std::string& soil, const std::string& station, ByteSource& input,
                   LayeredEarth& earth);

// Adds --map OUT.svg to `command`.
void AddMapOption(CLI::App& command, std::string& map);

// The map of the design's touch voltage written to `path`; exit code 0 or 1,
// reported.
int WriteDesignMap(const std::string& path, const GroundingDesign& design,
                   const GroundingResults& results);
