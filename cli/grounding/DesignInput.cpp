// The design's files, soil and map, shared by the commands that analyse designs.
#include "DesignInput.h"

#include <CLI/CLI.hpp>

#include "AtomicFile.h"
#include "ErrorReport.h"
#include "ExitCodes.h"
#include "FencePosts.h"
#include "FileOption.h"
#include "GroundingMap.h"
#include "InputFile.h"
#include "SoilLayers.h"

int ReadWholeFile(const std::string& file, ByteSource& input, std::string& text) {
  std::string error;
  return ReadInputFile(file, input, text, error) ? kExitDone
                                                 : ReportFailure(kExitReadFailed, error);
}

int Refuse(const std::string& file, const std::string& problem) {
  return ReportFailure(kExitBadInput, InputNameInMessages(file) + ": " + problem);
}

void AddSoilOptions(CLI::App& command, std::string& soil, std::string& station) {
  AddFileOption(command, "--soil", soil,
                "SOIL.json: the soil from the output of invert --json, instead of the design's");
  command.add_option("--station", station, "NAME: the station of --soil whose soil to take");
}

int CheckSoilOptions(const std::string& argument, const std::string& design,
                     const std::string& soil, const std::string& station) {
  if (!station.empty() && soil.empty())
    return ReportFailure(kExitUsage, "--station chooses a sounding of --soil, which is not given");
  if (design == "-" && soil == "-")
    return ReportFailure(kExitUsage, argument + " and --soil cannot both be standard input");
  return kExitDone;
}

int ReadSoilOption(const std::string& soil, const std::string& station, ByteSource& input,
                   LayeredEarth& earth) {
  std::string text, error;
  if (const int failed = ReadWholeFile(soil, input, text)) return failed;
  if (!ReadSoilFile(text, station, earth, error)) return Refuse(soil, error);
  return kExitDone;
}

void AddMapOption(CLI::App& command, std::string& map) {
  AddFileOption(command, "--map", map,
                "OUT.svg: the touch voltage over the conductors' plan as a picture");
}

int WriteDesignMap(const std::string& path, const GroundingDesign& design,
                   const GroundingResults& results) {
  const std::string svg =
      GroundingMapSvg(design.conductors, FenceRequests(design), results.numerical, results.limits,
                      results.places, results.conductorSizes);
  std::string error;
  return WriteFileWhole(path, svg, error) ? kExitDone : ReportFailure(kExitWriteFailed, error);
}
