// The units a readings table's header may give its columns, as a table.
#include "ReadingsTableUnits.h"

#include <utility>

#include "TextCase.h"
#include "Units.h"

namespace {

struct UnitEntry {
  const char* name;  // lower case, ohm spelt out, resistivities with '-'
  const char* shown;
  Quantity quantity;
  UnitScale scale;
};

const UnitEntry kUnits[] = {
    {"m", "m", Quantity::Length, {1, 1}},
    {"cm", "cm", Quantity::Length, {1, 100}},
    {"mm", "mm", Quantity::Length, {1, 1000}},
    {"ft", "ft", Quantity::Length, {kMetresPerFoot, 1}},
    {"in", "in", Quantity::Length, {0.0254, 1}},
    {"ohm", "ohm", Quantity::Resistance, {1, 1}},
    {"mohm", "mohm", Quantity::Resistance, {1, 1000}},
    {"kohm", "kohm", Quantity::Resistance, {1000, 1}},
    {"v", "V", Quantity::Voltage, {1, 1}},
    {"mv", "mV", Quantity::Voltage, {1, 1000}},
    {"a", "A", Quantity::Current, {1, 1}},
    {"ma", "mA", Quantity::Current, {1, 1000}},
    {"ohm-m", "ohm-m", Quantity::Resistivity, {1, 1}},
    {"ohm-ft", "ohm-ft", Quantity::Resistivity, {kMetresPerFoot, 1}},
    {"ohm-cm", "ohm-cm", Quantity::Resistivity, {1, 100}},
};

constexpr std::string_view kOhmSigns[] = {"\xCE\xA9", "\xE2\x84\xA6"};  // Greek omega, ohm sign
constexpr std::string_view kSeparators[] = {"\xC2\xB7", "-", ".", "*", " ", "_"};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Lengths spelt out, as people write them in a header, and their symbols.
constexpr std::pair<std::string_view, std::string_view> kSpeltLengths[] = {
    {"meters", "m"}, {"metres", "m"}, {"meter", "m"},   {"metre", "m"},
    {"feet", "ft"},  {"foot", "ft"},  {"inches", "in"}, {"inch", "in"},
};

std::string Abbreviated(std::string_view length) {
  for (const auto& [spelt, symbol] : kSpeltLengths) {
    if (length == spelt) return std::string(symbol);
  }
  return std::string(length);
}

// The unit as the table spells it: lower case, ohm for its signs and its
// plural, lengths by their symbols, and one '-' between ohm and a length.
std::string Normalise(std::string_view unit) {
  std::string text;
  for (size_t at = 0; at < unit.size();) {
    bool sign = false;
    for (std::string_view ohm : kOhmSigns) {
      if (StartsWith(unit.substr(at), ohm)) {
        text += "ohm";
        at += ohm.size();
        sign = true;
      }
    }
    if (!sign) text += LowerCase(unit.substr(at++, 1));
  }
  const size_t ohm = text.find("ohm");
  if (ohm == std::string::npos) return Abbreviated(text);
  std::string_view rest = std::string_view(text).substr(ohm + 3);
  if (StartsWith(rest, "s")) rest.remove_prefix(1);  // "ohms", "ohms-m"
  const std::string resistance = text.substr(0, ohm + 3);
  if (rest.empty()) return resistance;
  for (std::string_view separator : kSeparators) {
    if (StartsWith(rest, separator)) {
      rest.remove_prefix(separator.size());
      break;
    }
  }
  return resistance + "-" + Abbreviated(rest);
}

}  // namespace

const char* QuantityName(Quantity quantity) {
  switch (quantity) {
    case Quantity::Length: return "length";
    case Quantity::Resistance: return "resistance";
    case Quantity::Voltage: return "voltage";
    case Quantity::Current: return "current";
    case Quantity::Resistivity: return "resistivity";
    case Quantity::None: break;
  }
  return "";
}

void SplitColumnUnit(std::string_view cell, std::string_view& name, std::string_view& unit) {
  name = Trim(cell);
  unit = {};
  if (name.empty()) return;
  const char close = name.back();
  const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
  const size_t start = open ? name.rfind(open) : std::string_view::npos;
  if (start == std::string_view::npos || start == 0) return;
  unit = Trim(name.substr(start + 1, name.size() - start - 2));
  name = Trim(name.substr(0, start));
}

bool FindUnit(std::string_view unit, Quantity quantity, UnitScale& scale) {
  const std::string normal = Normalise(unit);
  for (const UnitEntry& entry : kUnits) {
    if (entry.quantity != quantity || normal != entry.name) continue;
    // "MOhm", "MV", "MA" are mega, never milli.
    if (entry.scale.divisor == 1000 && quantity != Quantity::Length && unit[0] == 'M') return false;
    scale = entry.scale;
    return true;
  }
  return false;
}

std::string UnitNames(Quantity quantity) {
  std::string names;
  for (const UnitEntry& entry : kUnits) {
    if (entry.quantity != quantity) continue;
    if (!names.empty()) names += ", ";
    names += entry.shown;
  }
  return names.empty() ? std::string("no unit") : names;
}
