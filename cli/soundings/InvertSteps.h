// The invert command's steps that any command fitting a readings table takes
// as it does: the fit's options read, the soundings checked before any is
// fitted, and the messages that name a sounding's file, line and station.
#pragma once
#include <string>
#include <vector>

#include "Inversion.h"
#include "ReadingsTable.h"
#include "SoundingOptions.h"

// "1" to "5", or "auto" in any case (kAutomaticLayerCount); false for
// anything else.
bool ReadLayerCount(const std::string& text, int& layers);

// The options of the fit from --layers and --fix, the held thicknesses read
// in `unit`; false with a usage error ("--layers: a count from 1 to 5, or
// auto").
bool InversionOptionsOf(const std::string& layers, const std::vector<std::string>& fixed,
                        LengthUnit unit, InversionOptions& options, std::string& error);

// Why a sounding was not fitted, naming the file, the line and spacing of
// the reading to blame if any (counting from 1 among the sounding's, 0 for
// none) and, with stations, the station.
std::string RefusalMessage(const ReadingsTable& table, size_t index, size_t blamed,
                           const SoundingOptions& options, std::string problem);

// The refusal of the first sounding that cannot support the layers asked
// for, as RefusalMessage words it; "" when every one can.
std::string FirstRefusal(const ReadingsTable& table, const std::vector<PreparedSounding>& soundings,
                         const InversionOptions& options, const SoundingOptions& soundingOptions);

// One notice for each reading of a fit that stands far out from the others.
std::vector<std::string> SuspectReadingNotices(const ReadingsTable& table, size_t index,
                                               const InversionResult& result,
                                               const SoundingOptions& options);
