// The columns a readings table may hold, and their names.
#pragma once
#include <cstdint>
#include <string_view>

// Other: a column the reader does not read (notes, a date) or padding.
enum class TableColumn { Station, A, N, Ab2, Mn2, Xa, Xb, Xm, Xn, B, V, I, R, Rhoa, Other };
constexpr int kTableColumnCount = 14;  // the columns read, Other excluded

// A set of columns, one bit each.
using ColumnSet = uint32_t;
constexpr ColumnSet Bit(TableColumn column) { return ColumnSet{1} << static_cast<int>(column); }

// The columns that place electrodes (b, a burial depth, is not one).
constexpr ColumnSet kGeometryColumns =
    Bit(TableColumn::A) | Bit(TableColumn::N) | Bit(TableColumn::Ab2) | Bit(TableColumn::Mn2) |
    Bit(TableColumn::Xa) | Bit(TableColumn::Xb) | Bit(TableColumn::Xm) | Bit(TableColumn::Xn);

// The names in lower case, in the order of TableColumn.
extern const char* const TableColumnNames[kTableColumnCount];

// Other names people give the columns, and the column each names: a
// crew's "Probe depth (in)" is b, its "Rho (ohm-ft)" rhoa.
struct ColumnAlias {
  const char* name;
  TableColumn column;
};
constexpr int kTableColumnAliasCount = 16;
extern const ColumnAlias TableColumnAliases[kTableColumnAliasCount];

// Finds a column by its name or an alias, ignoring case.
//   FindTableColumn("RhoA", column)      -> true, Rhoa
//   FindTableColumn("AB/2", column)      -> true, Ab2
//   FindTableColumn("Spacing", column)   -> true, A
//   FindTableColumn("Traverse", column)  -> true, Station
//   FindTableColumn("notes", column)     -> false
bool FindTableColumn(std::string_view name, TableColumn& column);

//   NameOfColumn(Mn2)  -> "mn2"
inline const char* NameOfColumn(TableColumn column) {
  return TableColumnNames[static_cast<int>(column)];
}
