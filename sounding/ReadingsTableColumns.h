// The columns a readings table may hold, and their names.
#pragma once
#include <cstdint>
#include <string_view>

enum class TableColumn { kStation, kA, kN, kAb2, kMn2, kXa, kXb, kXm, kXn, kB, kV, kI, kR, kRhoa };
constexpr int kTableColumnCount = 14;

// A set of columns, one bit each.
using ColumnSet = uint32_t;
constexpr ColumnSet Bit(TableColumn column) { return ColumnSet{1} << static_cast<int>(column); }

// The columns that place electrodes (b, a burial depth, is not one).
constexpr ColumnSet kGeometryColumns = Bit(TableColumn::kA) | Bit(TableColumn::kN) | Bit(TableColumn::kAb2) |
                                       Bit(TableColumn::kMn2) | Bit(TableColumn::kXa) |
                                       Bit(TableColumn::kXb) | Bit(TableColumn::kXm) | Bit(TableColumn::kXn);

// The names in lower case, in the order of TableColumn.
extern const char* const kTableColumnNames[kTableColumnCount];

// Finds a column by its name, ignoring case.
//   FindTableColumn("RhoA", column)  -> true, kRhoa
//   FindTableColumn("ab/2", column)  -> false
bool FindTableColumn(std::string_view name, TableColumn& column);

//   NameOfColumn(kMn2)  -> "mn2"
inline const char* NameOfColumn(TableColumn column) { return kTableColumnNames[static_cast<int>(column)]; }
