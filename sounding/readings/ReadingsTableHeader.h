// The header line of a readings table: the quantity and unit of each column,
// and the array and measurements the columns make.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ElectrodeArray.h"
#include "ReadingsTableColumns.h"
#include "ReadingsTableTypes.h"
#include "ReadingsTableUnits.h"

struct TableHeader {
  std::vector<TableColumn> columns;     // one per header cell; Other for one not read
  std::vector<std::string_view> names;  // as the header writes them, units included
  std::vector<UnitScale> scales;        // per cell: to metres, ohms, volts, amperes, ohm-m
  ColumnSet present = 0;                // the columns read
  ColumnSet withUnits = 0;              // those whose unit the header gives
  ElectrodeArray array = ElectrodeArray::General;
  Measurement measurement = Measurement::None;
  bool idealSchlumberger = false;  // ab2 without mn2: the limit MN -> 0
};

// Whether a line's cells may be the header: one names a geometry column
// (units and aliases allowed), and, where blanks separate them
// (`everyCellNamed`), every cell names a column, so that a title such as
// "A sounding at the farm" is not taken for one.
//   {"Sounding 3", ""}, false   -> false
//   {"AB/2 (m)", "rhoa"}, true  -> true
//   {"a", "notes"}, true        -> false
bool MayBeHeader(const std::vector<std::string_view>& cells, bool everyCellNamed);

// Reads the header's cells (line is its line number) under the options:
// repeated names, a unit unknown or of another quantity, a missing or
// surplus geometry column, b with an array other than Wenner alpha, two
// kinds of measurement, and an ideal Schlumberger sounding measured
// otherwise than by rhoa are errors. Columns of no known name and empty
// names are Other, not read.
//   {"a", "R"}, infer             -> WennerAlpha, Resistance
//   {"a (ft)", "notes", "R"}      -> WennerAlpha, a in feet, notes Other
//   {"ab2", "rhoa"}, infer        -> Schlumberger, ideal
//   {"a", "n", "rhoa"}, infer     -> false: column 'n', the array is ambiguous
//   {"a (ohm)", "r"}              -> false: column 'a (ohm)', not a unit of length
//   {"a", "R-value"}              -> false: no measurement columns (columns not
//                                    read: 'R-value')
bool ReadTableHeader(const std::vector<std::string_view>& cells, size_t line,
                     const ReadingsOptions& options, TableHeader& header, ReadingsError& error);

// The place and name of a column the header holds, for an error about it.
ReadingsError ErrorInColumn(const TableHeader& header, TableColumn column, size_t line,
                            std::string message);

// The names of the columns not read that have a name: "'notes', 'date'";
// "" when there are none.
std::string ColumnsNotRead(const TableHeader& header);
