// A readings table read line by line: the title, the header, then one
// reading per row, grouped into soundings by station; notices of what was
// not read and of likely slips.
#include "ReadingsTable.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "EscapedText.h"
#include "ReadingsTableHeader.h"
#include "ReadingsTableLayouts.h"
#include "ReadingsTableNumbers.h"
#include "ReadingsTableRow.h"
#include "ReadingsTableText.h"

namespace {

// Station texts are kept here once each, so that the map's keys stay put.
struct StationIndex {
  std::deque<std::string> names;
  std::unordered_map<std::string_view, uint32_t> soundings;
};

uint32_t FindOrAddSounding(std::string_view station, StationIndex& index,
                           ReadingsTable& table) {
  const auto found = index.soundings.find(station);
  if (found != index.soundings.end()) return found->second;
  table.soundings.push_back(Sounding{std::string(station), {}});
  const auto added = static_cast<uint32_t>(table.soundings.size() - 1);
  index.soundings.emplace(index.names.emplace_back(station), added);
  return added;
}

// Soundings and layouts are counted in 32 bits, to keep each reading small.
constexpr size_t kMostReadings = UINT32_MAX;

ReadingsError QuoteFault(size_t line, size_t column) {
  return {line, column, "", "a quoted cell must close its quote and end there"};
}

bool ReadRows(TableLines& lines, const TableHeader& header, CellSeparator separator,
              ReadingsTable& table, ReadingsError& error) {
  const bool decimalComma = separator == CellSeparator::Semicolon;
  StationIndex stations;
  LayoutIndex layouts;
  std::vector<std::string_view> cells;
  std::deque<std::string> unquoted;
  std::string_view line;
  size_t number = 0;
  while (lines.NextContentLine(line, number)) {
    unquoted.clear();
    if (const size_t bad = SplitCells(line, separator, cells, unquoted)) {
      error = QuoteFault(number, bad);
      return false;
    }
    if (table.readings.size() == kMostReadings) {
      error = {number, 0, "", "more than " + std::to_string(kMostReadings) + " readings"};
      return false;
    }
    Reading reading;
    ReadingLayout layout;
    std::string_view station;
    if (!ReadReadingRow(header, cells, number, decimalComma, reading, layout, station, error))
      return false;
    reading.sounding = FindOrAddSounding(station, stations, table);
    reading.layout = layouts.FindOrAdd(layout, table);
    table.soundings[reading.sounding].readings.push_back(table.readings.size());
    table.readings.push_back(reading);
  }
  return true;
}

// A title line's text: its cells, where it has a separator, joined by
// spaces; else the line as it stands.
std::string TitleOf(std::string_view line) {
  const CellSeparator separator = DetectSeparator(line);
  std::vector<std::string_view> cells;
  std::deque<std::string> unquoted;
  if (separator == CellSeparator::Whitespace || SplitCells(line, separator, cells, unquoted)) {
    cells = {line};
  }
  std::string title;
  for (std::string_view cell : cells) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    if (cell.empty()) continue;
    if (!title.empty()) title += ' ';
    title += cell;
  }
  return title;
}

// Whether a cell reads as a number, as a line of readings has and a header
// never has.
bool HoldsANumber(const std::vector<std::string_view>& cells) {
  double value;
  return std::any_of(cells.begin(), cells.end(), [&](std::string_view cell) {
    return ReadNumber(cell, true, value) == NumberFault::None ||
           ReadNumber(cell, false, value) == NumberFault::None;
  });
}

// The header: the last of the first run of lines that may be one
// (MayBeHeader), those after the first holding no number; its cells and
// separator; the lines before it are the title. A title of column names ("Traverse A", "Station
// A") may stand just above the header, and a line of readings that names a
// column (a station called "A") is never taken for one. Where no line may be
// one, the first line is taken, for its faults to be told.
bool FindHeader(std::string_view text, TableLines& lines, std::string_view& header,
                size_t& number, std::string& title) {
  TableLines scan(text);
  std::string_view line, candidate;
  size_t at = 0;
  size_t found = 0;
  while (scan.NextContentLine(line, at)) {
    const CellSeparator separator = DetectSeparator(line);
    std::vector<std::string_view> cells;
    std::deque<std::string> unquoted;
    const bool split = SplitCells(line, separator, cells, unquoted) == 0;
    const bool mayBeHeader = split && MayBeHeader(cells, separator == CellSeparator::Whitespace);
    if (found != 0 && !(mayBeHeader && !HoldsANumber(cells))) break;  // readings: station "A"
    if (mayBeHeader) {
      if (found != 0 && title.empty()) title = TitleOf(candidate);
      found = at;
      candidate = line;
    } else if (title.empty()) {
      title = TitleOf(line);
    }
  }
  if (found == 0) title.clear();
  if (!lines.NextContentLine(header, number)) return false;
  while (found != 0 && number != found) lines.NextContentLine(header, number);
  return true;
}

// Soils rarely read below 1 ohm-m, and a current in mA read as amperes (or
// a resistance in kohm read as ohms) always does: say so, with the header
// that would fix it. The numbers stay what the sheet says.
void NoteLikelySlip(const TableHeader& header, ReadingsTable& table) {
  const bool byCurrent = header.measurement == Measurement::VoltsAndAmperes;
  const TableColumn column = byCurrent ? TableColumn::I : TableColumn::R;
  const bool measured = byCurrent || header.measurement == Measurement::Resistance;
  if (!measured || (header.withUnits & Bit(column))) return;
  for (const Reading& reading : table.readings) {
    if (reading.apparentResistivity >= 1) return;
  }
  const ReadingsError place = ErrorInColumn(header, column, 0, "");
  table.notices.push_back(
      "every apparent resistivity is below 1 ohm-m, which soils rarely give: if column " +
      QuotedText(place.columnName) + " is in " + (byCurrent ? "mA" : "kohm") +
      ", write its header as " + QuotedText(place.columnName + (byCurrent ? " (mA)" : " (kohm)")));
}

bool ReadWholeTable(std::string_view text, const ReadingsOptions& options, ReadingsTable& table,
                    ReadingsError& error) {
  TableLines lines(text);
  std::string_view headerLine;
  size_t headerNumber = 0;
  if (!FindHeader(text, lines, headerLine, headerNumber, table.title)) {
    error = {0, 0, "", "no header line: the file holds only blank lines and comments"};
    return false;
  }
  const CellSeparator separator = DetectSeparator(headerLine);
  std::vector<std::string_view> cells;
  std::deque<std::string> headerText;
  if (const size_t bad = SplitCells(headerLine, separator, cells, headerText)) {
    error = QuoteFault(headerNumber, bad);
    return false;
  }
  TableHeader header;
  if (!ReadTableHeader(cells, headerNumber, options, header, error)) return false;
  table.array = header.array;
  table.measurement = header.measurement;
  table.buried = header.present & Bit(TableColumn::B);
  // At most a reading per line: reserving that many spares a big table the
  // copies of a growing vector.
  table.readings.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  if (!ReadRows(lines, header, separator, table, error)) return false;
  if (table.readings.empty()) {
    error = {headerNumber, 0, "", "no readings after the header"};
    return false;
  }
  const std::string notRead = ColumnsNotRead(header);
  if (!notRead.empty()) table.notices.push_back("columns not read: " + notRead);
  NoteLikelySlip(header, table);
  return true;
}

}  // namespace

bool ReadReadingsTable(std::string_view text, const ReadingsOptions& options, ReadingsTable& table,
                       ReadingsError& error) {
  table = ReadingsTable{};
  if (ReadWholeTable(text, options, table, error)) return true;
  table = ReadingsTable{};
  return false;
}
