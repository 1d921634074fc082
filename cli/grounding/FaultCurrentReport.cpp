#include "FaultCurrentReport.h"

#include "MathConstants.h"
#include "ShortestNumber.h"

namespace {

// Degrees from the fault current's angle; never "-0".
double AngleDegrees(Phasor current) { return std::arg(current) * 180 / kPi + 0.0; }

// "1.01 + j0.572 ohm"
std::string ImpedanceText(Impedance z) {
  return ForPeople(z.real()) + (z.imag() < 0 ? " - j" : " + j") + ForPeople(std::abs(z.imag())) +
         " ohm";
}

// "2856 A at 12.1 deg"
std::string CurrentText(Phasor current) {
  return ForPeople(std::abs(current)) + " A at " + ForPeople(AngleDegrees(current)) + " deg";
}

std::string Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

void AppendSplit(const FaultCurrentFigures& f, std::string& out) {
  out += "  split factor Sf " + ForPeople(f.splitFactor) + ", found from " +
         Counted(f.paths.size(), "return path", "return paths") + " beside the grid's " +
         ForPeople(f.gridResistance) + " ohm\n";
  out += "  the grid: " + CurrentText(f.split.gridCurrent) + "\n";
  for (size_t i = 0; i < f.paths.size(); ++i)
    out += "  return path " + std::to_string(i + 1) + ", " +
           Counted(static_cast<size_t>(f.paths[i].spans), "span", "spans") + ": input impedance " +
           ImpedanceText(f.split.pathImpedances[i]) + ", " + CurrentText(f.split.pathCurrents[i]) +
           "\n";
  out +=
      "  currents before the decrement factor, angles from 3I0's; as phasors they add up to 3I0\n";
}

void WriteCurrent(Phasor current, JsonWriter& json) {
  json.NumberFields({{"current_a", std::abs(current)}, {"angle_deg", AngleDegrees(current)}});
}

void WriteSplitJson(const FaultCurrentFigures& f, JsonWriter& json) {
  json.Key("grid_share");
  json.BeginObject();
  WriteCurrent(f.split.gridCurrent, json);
  json.EndObject();
  json.Key("return_paths");
  json.BeginArray();
  for (size_t i = 0; i < f.paths.size(); ++i) {
    const Impedance z = f.split.pathImpedances[i];
    json.BeginObject();
    json.NumberFields({{"spans", f.paths[i].spans}});
    json.Key("input_impedance_ohm");
    json.BeginArray();
    json.Number(z.real());
    json.Number(z.imag());
    json.EndArray();
    WriteCurrent(f.split.pathCurrents[i], json);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

void AppendFaultCurrentText(const FaultCurrentFigures& f, std::string& out) {
  out +=
      "Grid current from the fault current: IG = Df x Sf x 3I0 = " + ForPeople(f.decrementFactor) +
      " x " + ForPeople(f.splitFactor) + " x " + ForPeople(f.faultCurrent) +
      " A = " + ForPeople(f.gridCurrent) + " A\n";
  if (f.paths.empty())
    out += "  split factor Sf " + ForPeople(f.splitFactor) + ", given\n";
  else
    AppendSplit(f, out);
  out += "\n";
}

void WriteFaultCurrentJson(const FaultCurrentFigures& f, JsonWriter& json) {
  json.Key("fault_current");
  json.BeginObject();
  json.NumberFields({{"fault_current_a", f.faultCurrent}, {"split_factor", f.splitFactor}});
  json.Key("split_factor_from");
  json.String(f.paths.empty() ? "given" : "return_paths");
  json.NumberFields({{"decrement_factor", f.decrementFactor}, {"grid_current_a", f.gridCurrent}});
  if (!f.paths.empty()) WriteSplitJson(f, json);
  json.EndObject();
}
