// Where each reading was taken, as CSV cells and JSON keys.
#include "ReadingColumns.h"

#include <cmath>

#include "JsonWriter.h"
#include "ShortestNumber.h"

namespace {

// A length's name and value in metres; its feet follow it.
struct Length {
  const char* name;
  Metres metres;
};

// The array's spacings of a reading, and its burial depth where given.
std::vector<Length> LengthsOf(const ReadingsTable& table, const Reading& reading) {
  const ReadingLayout& layout = table.LayoutOf(reading);
  const Electrodes& e = layout.electrodes;
  std::vector<Length> lengths;
  switch (GeometryOf(table.array)) {
    case ArrayGeometry::Spacing:
    case ArrayGeometry::SpacingAndFactor:
      lengths = {{"a", layout.a}};
      break;
    case ArrayGeometry::HalfSpacings:
      lengths = {{"ab2", e.xB}, {"mn2", e.xN}};
      break;
    case ArrayGeometry::Positions:
      lengths = {{"xa", e.xA}, {"xb", e.xB}, {"xm", e.xM}, {"xn", e.xN}};
      break;
  }
  if (table.buried) lengths.push_back({"b", layout.burialDepth});
  return lengths;
}

bool WithN(const ReadingsTable& table) {
  return GeometryOf(table.array) == ArrayGeometry::SpacingAndFactor;
}

void AppendCell(double value, int digits, std::string& out) {
  if (std::isfinite(value)) AppendShortest(value, digits, out);
  out += ',';
}

}  // namespace

// RFC 4180: a cell holding a comma, a quote or a line end goes in quotes,
// its quotes doubled.
void AppendCsvText(const std::string& text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  out += '"';
}

bool HasStationColumn(const ReadingsTable& table) {
  return table.soundings.size() > 1 || !table.soundings[0].station.empty();
}

std::string ReadingColumnNames(const ReadingsTable& table) {
  std::string names = HasStationColumn(table) ? "station," : "";
  const Reading& first = table.readings.front();
  for (const Length& length : LengthsOf(table, first)) {
    names += std::string(length.name) + "_m," + length.name + "_ft,";
  }
  return WithN(table) ? names + "n," : names;
}

void AppendReadingColumns(const ReadingsTable& table, const Reading& reading, int digits,
                          std::string& out) {
  if (HasStationColumn(table)) {
    AppendCsvText(table.soundings[reading.sounding].station, out);
    out += ',';
  }
  for (const Length& length : LengthsOf(table, reading)) {
    AppendCell(length.metres, digits, out);
    AppendCell(FeetFromMetres(length.metres), digits, out);
  }
  if (WithN(table)) AppendCell(table.LayoutOf(reading).n, digits, out);
}

std::string ReadingSpacingText(const ReadingsTable& table, const Reading& reading, bool feet) {
  std::string text;
  for (const Length& length : LengthsOf(table, reading)) {
    text += text.empty() ? "" : ", ";
    text += std::string(length.name) + " ";
    if (!std::isfinite(length.metres)) {
      text += "remote";
      continue;
    }
    text += "= ";
    AppendForPeople(feet ? FeetFromMetres(length.metres) : length.metres, text);
    text += feet ? " ft" : " m";
  }
  if (WithN(table)) {
    text += ", n = ";
    AppendForPeople(table.LayoutOf(reading).n, text);
  }
  return text;
}

void WriteReadingColumns(const ReadingsTable& table, const Reading& reading, JsonWriter& json) {
  if (HasStationColumn(table)) {
    json.Key("station");
    json.String(table.soundings[reading.sounding].station);
  }
  for (const Length& length : LengthsOf(table, reading)) {
    json.Key(std::string(length.name) + "_m");
    json.Number(length.metres);
    json.Key(std::string(length.name) + "_ft");
    json.Number(FeetFromMetres(length.metres));
  }
  if (WithN(table)) {
    json.Key("n");
    json.Number(table.LayoutOf(reading).n);
  }
}
