// The tables of column names and aliases, and the look-up over them.
#include "ReadingsTableColumns.h"

#include "TextCase.h"

const char* const TableColumnNames[kTableColumnCount] = {
    "station", "a", "n", "ab2", "mn2", "xa", "xb", "xm", "xn", "b", "v", "i", "r", "rhoa",
};

const ColumnAlias TableColumnAliases[kTableColumnAliasCount] = {
    {"traverse", TableColumn::Station}, {"line", TableColumn::Station},
    {"sounding", TableColumn::Station}, {"spacing", TableColumn::A},
    {"ab/2", TableColumn::Ab2},         {"mn/2", TableColumn::Mn2},
    {"depth", TableColumn::B},          {"pin depth", TableColumn::B},
    {"probe depth", TableColumn::B},    {"resistance", TableColumn::R},
    {"voltage", TableColumn::V},        {"current", TableColumn::I},
    {"rho_a", TableColumn::Rhoa},       {"rho", TableColumn::Rhoa},
    {"resistivity", TableColumn::Rhoa}, {"apparent resistivity", TableColumn::Rhoa},
};

bool FindTableColumn(std::string_view name, TableColumn& column) {
  for (int i = 0; i < kTableColumnCount; ++i) {
    if (EqualIgnoringCase(name, TableColumnNames[i])) {
      column = static_cast<TableColumn>(i);
      return true;
    }
  }
  for (const ColumnAlias& alias : TableColumnAliases) {
    if (EqualIgnoringCase(name, alias.name)) {
      column = alias.column;
      return true;
    }
  }
  return false;
}
