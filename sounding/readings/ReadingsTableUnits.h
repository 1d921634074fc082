// Units written in a readings table's header: "a (ft)", "ab2 [m]",
// "i (mA)", "rhoa (ohm-ft)".
#pragma once
#include <string>
#include <string_view>

// What a column's numbers are made into metres, ohms, volts, amperes or
// ohm-m by: value * multiplier / divisor, one of them 1, so that an exact
// decimal ratio (cm, mA) stays correctly rounded.
struct UnitScale {
  double multiplier = 1;
  double divisor = 1;
  double Apply(double value) const {
    return divisor == 1 ? value * multiplier : value / divisor;  // one of them is 1
  }
};

enum class Quantity { None, Length, Resistance, Voltage, Current, Resistivity };

// A header cell's column name and the unit in parentheses or brackets at
// its end, both without blanks around them; "" for no unit.
//   "a (ft)"                       -> "a", "ft"
//   "AB/2 [m]"                     -> "AB/2", "m"
//   "apparent resistivity(Ω·m)"    -> "apparent resistivity", "Ω·m"
//   "rhoa"                         -> "rhoa", ""
void SplitColumnUnit(std::string_view cell, std::string_view& name, std::string_view& unit);

// The scale of a unit of `quantity`, in any case, ohm also written Ω or
// ohms, lengths also spelt out (feet, foot, meters, metres, inches), and
// the resistivities' separator '-', '·', '.', '*', ' ' or none; a capital M
// before ohm, V or A (mega) is not milli. False for a unit unknown or of
// another quantity.
//   ("ft", Length)          -> 0.3048 / 1
//   ("Feet", Length)        -> 0.3048 / 1
//   ("ohms-m", Resistivity) -> 1 / 1
//   ("mA", Current)         -> 1 / 1000
//   ("Ω·m", Resistivity)    -> 1 / 1
//   ("OHM-FT", Resistivity) -> 0.3048 / 1
//   ("MOhm", Resistance)    -> false
//   ("ohm", Length)         -> false
bool FindUnit(std::string_view unit, Quantity quantity, UnitScale& scale);

// The units of a quantity as people write them, for messages and help.
//   Length   -> "m, cm, mm, ft, in"
//   Current  -> "A, mA"
//   None     -> "no unit"
std::string UnitNames(Quantity quantity);

//   QuantityName(Length) -> "length"
const char* QuantityName(Quantity quantity);
