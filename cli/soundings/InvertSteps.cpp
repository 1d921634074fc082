// The steps of fitting a readings table that the invert command and the
// study report share.
#include "InvertSteps.h"

#include "EscapedText.h"
#include "FixedParameters.h"
#include "ReadingColumns.h"
#include "ShortestNumber.h"
#include "TextCase.h"

namespace {

// The reading a problem blames (counting from 1 among the sounding's, 0 for
// none), so that the message points where the reader's do: FILE:LINE, and
// says where on the line it was read. The problem then loses the reading's
// place in the sounding, which the line replaces. Null and the problem as it
// is when no reading is blamed.
const Reading* BlamedReading(const ReadingsTable& table, size_t index, size_t blamed,
                             std::string& problem) {
  const std::string place = blamed == 0 ? std::string() : ReadingPlace(blamed);
  if (blamed == 0 || problem.compare(0, place.size(), place) != 0) return nullptr;
  problem.erase(0, place.size());
  return &table.readings[table.soundings[index].readings[blamed - 1]];
}

// Where a message points: the file, the reading's line and, with stations,
// the station, then the reading's spacing; without a reading, the file and
// the station.
std::string PlaceInMessages(const ReadingsTable& table, size_t index, const Reading* reading,
                            const SoundingOptions& options) {
  std::string where = FileNameInMessages(options);
  if (reading) where += ":" + std::to_string(reading->line);
  if (HasStationColumn(table)) where += ": station " + QuotedText(table.soundings[index].station);
  if (reading) {
    where += HasStationColumn(table) ? ", " : ": ";
    where += ReadingSpacingText(table, *reading, UnitOf(options) == LengthUnit::Feet);
  }
  return where;
}

}  // namespace

bool ReadLayerCount(const std::string& text, int& layers) {
  if (EqualIgnoringCase(text, "auto")) {
    layers = kAutomaticLayerCount;
    return true;
  }
  layers = text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMostLayers ? text[0] - '0' : -1;
  return layers > 0;
}

bool InversionOptionsOf(const std::string& layers, const std::vector<std::string>& fixed,
                        LengthUnit unit, InversionOptions& options, std::string& error) {
  if (!ReadLayerCount(layers, options.layers)) {
    error = "--layers: a count from 1 to " + std::to_string(kMostLayers) + ", or auto";
    return false;
  }
  if (!fixed.empty() && options.layers == kAutomaticLayerCount) {
    error = "--fix: needs a number of layers (--layers N), not auto";
    return false;
  }
  const double metresPerUnit = unit == LengthUnit::Feet ? kMetresPerFoot : 1;
  return ReadFixedParameters(fixed, options.layers, metresPerUnit, options.fixed, error);
}

std::string RefusalMessage(const ReadingsTable& table, size_t index, size_t blamed,
                           const SoundingOptions& options, std::string problem) {
  const Reading* reading = BlamedReading(table, index, blamed, problem);
  return PlaceInMessages(table, index, reading, options) + ": " + problem;
}

std::string FirstRefusal(const ReadingsTable& table, const std::vector<PreparedSounding>& soundings,
                         const InversionOptions& options, const SoundingOptions& soundingOptions) {
  for (size_t index = 0; index < soundings.size(); ++index) {
    const PreparedSounding& sounding = soundings[index];
    const std::string problem = InversionRefusal(sounding, options);
    const size_t blamed = problem == sounding.error ? sounding.errorReading : 0;
    if (!problem.empty()) return RefusalMessage(table, index, blamed, soundingOptions, problem);
  }
  return "";
}

std::vector<std::string> SuspectReadingNotices(const ReadingsTable& table, size_t index,
                                               const InversionResult& result,
                                               const SoundingOptions& options) {
  std::vector<std::string> notices;
  for (size_t i = 0; i < result.fitted.size(); ++i) {
    const FittedReading& fitted = result.fitted[i];
    if (!fitted.suspect) continue;
    const Reading& reading = table.readings[table.soundings[index].readings[i]];
    std::string notice = PlaceInMessages(table, index, &reading, options) + ": ";
    AppendForPeople(fitted.observed, notice);
    notice += " ohm-m lies a factor ";
    const bool below = fitted.othersRatio < 1;
    AppendForPeople(below ? 1 / fitted.othersRatio : fitted.othersRatio, notice);
    notice += below ? " below" : " above";
    notice += " the fit of the other readings: a slip in writing it down? --exclude " +
              std::to_string(reading.line) + " leaves it out of the fit";
    notices.push_back(std::move(notice));
  }
  return notices;
}
