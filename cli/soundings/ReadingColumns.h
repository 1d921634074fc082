// The columns that say where each reading was taken, for the report tables
// of apparent, forward FILE and invert: the station (when the table has
// one) and the spacings of the array, every length in metres and feet.
#pragma once
#include <string>
#include <vector>

#include "ReadingsTable.h"

class JsonWriter;

// The column names, each followed by a comma.
//   Wenner with stations        -> "station,a_m,a_ft,"
//   dipole-dipole               -> "a_m,a_ft,n,"
//   Schlumberger                -> "ab2_m,ab2_ft,mn2_m,mn2_ft,"
//   general                     -> "xa_m,xa_ft,xb_m,xb_ft,xm_m,xm_ft,xn_m,xn_ft,"
//   Wenner with burial depths   -> "a_m,a_ft,b_m,b_ft,"
std::string ReadingColumnNames(const ReadingsTable& table);

// A reading's cells under those names, each followed by a comma; the
// station quoted as CSV quotes it where it holds a comma, a quote or a line
// end; a remote electrode's position empty; numbers in `digits` (see
// AppendShortest).
//   Wenner a = 3.048 m, station "N, 1" -> "\"N, 1\",3.048,10,"
void AppendReadingColumns(const ReadingsTable& table, const Reading& reading, int digits,
                          std::string& out);

// The same as keys of the reading's JSON object (a remote electrode null).
void WriteReadingColumns(const ReadingsTable& table, const Reading& reading, JsonWriter& json);

// Where a reading was taken, for people: its spacings in the file's unit
// (4 significant digits) and n where the array has one.
//   Wenner a = 9.144 m, feet                   -> "a = 30 ft"
//   Schlumberger AB/2 = 10 m, MN/2 = 1 m, metres -> "ab2 = 10 m, mn2 = 1 m"
std::string ReadingSpacingText(const ReadingsTable& table, const Reading& reading, bool feet);

// Appends text as a CSV cell: in quotes, its quotes doubled, where it
// holds a comma, a quote or a line end (RFC 4180).
//   N, "1"  -> "\"N, \"\"1\"\"\""
void AppendCsvText(const std::string& text, std::string& out);

// A table's readings have a station column to show.
bool HasStationColumn(const ReadingsTable& table);
