// Header columns: names and units to quantities, and the array and
// measurement they imply.
#include "ReadingsTableHeader.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "ElectrodeArrayNames.h"
#include "EscapedText.h"
#include "Units.h"

namespace {

ColumnSet GeometryColumnsOf(ElectrodeArray array) {
  switch (GeometryOf(array)) {
    case ArrayGeometry::Spacing:
      return Bit(TableColumn::A);
    case ArrayGeometry::SpacingAndFactor:
      return Bit(TableColumn::A) | Bit(TableColumn::N);
    case ArrayGeometry::HalfSpacings:
      return Bit(TableColumn::Ab2) | Bit(TableColumn::Mn2);
    case ArrayGeometry::Positions:
      break;
  }
  return Bit(TableColumn::Xa) | Bit(TableColumn::Xb) | Bit(TableColumn::Xm) | Bit(TableColumn::Xn);
}

// "ab2, mn2"
std::string NamesOf(ColumnSet columns) {
  std::string names;
  for (int i = 0; i < kTableColumnCount; ++i) {
    if (!(columns & Bit(static_cast<TableColumn>(i)))) continue;
    if (!names.empty()) names += ", ";
    names += TableColumnNames[i];
  }
  return names;
}

Measurement MeasurementOf(TableColumn column) {
  switch (column) {
    case TableColumn::V:
    case TableColumn::I:
      return Measurement::VoltsAndAmperes;
    case TableColumn::R:
      return Measurement::Resistance;
    case TableColumn::Rhoa:
      return Measurement::ApparentResistivity;
    default:
      return Measurement::None;
  }
}

Quantity QuantityOf(TableColumn column) {
  switch (column) {
    case TableColumn::V: return Quantity::Voltage;
    case TableColumn::I: return Quantity::Current;
    case TableColumn::R: return Quantity::Resistance;
    case TableColumn::Rhoa: return Quantity::Resistivity;
    case TableColumn::Station:
    case TableColumn::N:
    case TableColumn::Other: return Quantity::None;
    default: return Quantity::Length;
  }
}

// The column a header cell names, and its scale: the unit it gives, else
// the chosen unit of lengths; "" or a fault.
std::string ReadColumnName(std::string_view cell, LengthUnit unit, TableColumn& column,
                           UnitScale& scale, bool& withUnit) {
  std::string_view name, unitText;
  SplitColumnUnit(cell, name, unitText);
  scale = UnitScale{};
  withUnit = !unitText.empty();
  if (!FindTableColumn(name, column)) {
    column = TableColumn::Other;
    return "";
  }
  const Quantity quantity = QuantityOf(column);
  if (withUnit && quantity == Quantity::None) return "a column that takes no unit";
  if (withUnit && !FindUnit(unitText, quantity, scale)) {
    return QuotedText(unitText) + " is not a unit of " + QuantityName(quantity) + " (" +
           UnitNames(quantity) + ")";
  }
  if (!withUnit && quantity == Quantity::Length && unit == LengthUnit::Feet) {
    scale = {kMetresPerFoot, 1};
  }
  return "";
}

bool ReadColumnNames(const std::vector<std::string_view>& cells, size_t line, LengthUnit unit,
                     TableHeader& header, ReadingsError& error) {
  for (size_t i = 0; i < cells.size(); ++i) {
    TableColumn column;
    UnitScale scale;
    bool withUnit;
    std::string fault = ReadColumnName(cells[i], unit, column, scale, withUnit);
    if (fault.empty() && column != TableColumn::Other && (header.present & Bit(column))) {
      fault = "a second column of this name";
    }
    if (!fault.empty()) {
      error = {line, i + 1, std::string(cells[i]), std::move(fault)};
      return false;
    }
    if (column != TableColumn::Other) header.present |= Bit(column);
    if (withUnit) header.withUnits |= Bit(column);
    header.columns.push_back(column);
    header.names.push_back(cells[i]);
    header.scales.push_back(scale);
  }
  return true;
}

// The array the geometry columns imply, where only one fits them.
bool InferArray(TableHeader& header, size_t line, ReadingsError& error) {
  const ColumnSet present = header.present;
  if (present & GeometryColumnsOf(ElectrodeArray::General)) {
    header.array = ElectrodeArray::General;
  } else if (present & GeometryColumnsOf(ElectrodeArray::Schlumberger)) {
    header.array = ElectrodeArray::Schlumberger;
  } else if (present & Bit(TableColumn::N)) {
    error = ErrorInColumn(header, TableColumn::N, line,
                          "the array is ambiguous: a and n fit dipole-dipole, pole-dipole and "
                          "wenner-schlumberger");
    return false;
  } else if (present & Bit(TableColumn::A)) {
    header.array = ElectrodeArray::WennerAlpha;
  } else {
    error = {line, 0, "", "no geometry columns: a; a and n; ab2 and mn2; or xa, xb, xm and xn"};
    return false;
  }
  return true;
}

bool CheckGeometryColumns(const TableHeader& header, size_t line, ReadingsError& error) {
  const ColumnSet wanted = GeometryColumnsOf(header.array);
  const std::string arrayName = NameOfElectrodeArray(header.array);
  for (size_t i = 0; i < header.columns.size(); ++i) {
    const ColumnSet column = Bit(header.columns[i]);
    if ((column & kGeometryColumns) && !(column & wanted)) {
      error = {line, i + 1, std::string(header.names[i]),
               "not a column of the " + arrayName + " array (" + NamesOf(wanted) + ")"};
      return false;
    }
  }
  ColumnSet missing = wanted & ~header.present;
  if (header.array == ElectrodeArray::Schlumberger && missing == Bit(TableColumn::Mn2)) {
    missing = 0;  // the ideal limit MN -> 0, as digitised curves give it
  }
  if (missing) {
    const ColumnSet firstMissing = missing & -missing;  // the lowest bit
    error = {line, 0, NamesOf(firstMissing),
             "missing: the " + arrayName + " array needs " + NamesOf(wanted)};
    return false;
  }
  if ((header.present & Bit(TableColumn::B)) && header.array != ElectrodeArray::WennerAlpha) {
    error =
        ErrorInColumn(header, TableColumn::B, line, "a burial depth is for the wenner array only");
    return false;
  }
  return true;
}

bool ReadMeasurement(TableHeader& header, size_t line, bool required, ReadingsError& error) {
  for (size_t i = 0; i < header.columns.size(); ++i) {
    const Measurement measurement = MeasurementOf(header.columns[i]);
    if (measurement == Measurement::None) continue;
    if (header.measurement != Measurement::None && header.measurement != measurement) {
      error = {line, i + 1, std::string(header.names[i]),
               "a second measurement: one of v and i, r, or rhoa"};
      return false;
    }
    header.measurement = measurement;
  }
  if (header.measurement == Measurement::VoltsAndAmperes) {
    for (TableColumn column : {TableColumn::V, TableColumn::I}) {
      if (!(header.present & Bit(column))) {
        error = {line, 0, NameOfColumn(column), "missing: v and i come together"};
        return false;
      }
    }
  }
  if (required && header.measurement == Measurement::None) {
    // The measurement is likely among the columns not read, under a name
    // the reader does not know: they are named so that one can be renamed.
    const std::string notRead = ColumnsNotRead(header);
    error = {line, 0, "",
             "no measurement columns: v and i, r, or rhoa" +
                 (notRead.empty() ? std::string() : " (columns not read: " + notRead + ")")};
    return false;
  }
  return true;
}

// The ideal Schlumberger sounding has no geometric factor for a resistance.
bool CheckIdealSchlumberger(TableHeader& header, size_t line, ReadingsError& error) {
  header.idealSchlumberger = header.array == ElectrodeArray::Schlumberger &&
                             !(header.present & Bit(TableColumn::Mn2));
  if (!header.idealSchlumberger || header.measurement == Measurement::None ||
      header.measurement == Measurement::ApparentResistivity) {
    return true;
  }
  error = {line, 0, NameOfColumn(TableColumn::Mn2),
           "missing: without mn2 (the ideal limit MN -> 0) the readings need rhoa"};
  return false;
}

}  // namespace

bool MayBeHeader(const std::vector<std::string_view>& cells, bool everyCellNamed) {
  bool geometry = false;
  for (std::string_view cell : cells) {
    std::string_view name, unit;
    SplitColumnUnit(cell, name, unit);
    TableColumn column;
    const bool named = FindTableColumn(name, column);
    if (!named && everyCellNamed) return false;
    geometry = geometry || (named && (Bit(column) & kGeometryColumns));
  }
  return geometry;
}

bool ReadTableHeader(const std::vector<std::string_view>& cells, size_t line,
                     const ReadingsOptions& options, TableHeader& header, ReadingsError& error) {
  header = TableHeader{};
  if (!ReadColumnNames(cells, line, options.unit, header, error)) return false;
  if (options.array) {
    header.array = *options.array;
  } else if (!InferArray(header, line, error)) {
    return false;
  }
  return CheckGeometryColumns(header, line, error) &&
         ReadMeasurement(header, line, options.measurementsRequired, error) &&
         CheckIdealSchlumberger(header, line, error);
}

ReadingsError ErrorInColumn(const TableHeader& header, TableColumn column, size_t line,
                            std::string message) {
  for (size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i] == column)
      return {line, i + 1, std::string(header.names[i]), std::move(message)};
  }
  return {line, 0, NameOfColumn(column), std::move(message)};
}

std::string ColumnsNotRead(const TableHeader& header) {
  std::string names;
  for (size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i] != TableColumn::Other || header.names[i].empty()) continue;
    if (!names.empty()) names += ", ";
    names += QuotedText(header.names[i]);
  }
  return names;
}
