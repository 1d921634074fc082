// The text report, section by section.
#include "GroundingText.h"

#include <cmath>

#include "SafetyVerdict.h"
#include "SvgNumber.h"
#include "Units.h"

namespace {

std::string Digits(double value) {
  std::string text;
  AppendFourDigits(value, text);
  return text;
}

// "1540 m (5052 ft)"
std::string Length(Metres metres) {
  return Digits(metres) + " m (" + Digits(FeetFromMetres(metres)) + " ft)";
}

// "(7, 7) m [(22.97, 22.97) ft]"
std::string Place(const SurfacePoint& at) {
  return "(" + Digits(at.x) + ", " + Digits(at.y) + ") m [(" + Digits(FeetFromMetres(at.x)) + ", " +
         Digits(FeetFromMetres(at.y)) + ") ft]";
}

// "Soil: 300 ohm-m to 6.096 m (20 ft), over 100 ohm-m", depths from the surface.
void AppendDesign(const GroundingDesign& design, const GroundingResults& r, std::string& out) {
  const LayeredEarth& soil = *design.soil;
  out += "Soil: " + std::string(soil.thickness.empty() ? "uniform, " : "");
  Metres depth = 0;
  for (size_t i = 0; i < soil.thickness.size(); ++i) {
    depth += soil.thickness[i];
    out += Digits(soil.resistivity[i]) + " ohm-m to " + Length(depth) + ", ";
  }
  out += std::string(soil.thickness.empty() ? "" : "over ") + Digits(soil.resistivity.back()) +
         " ohm-m\n";
  if (design.surfaceLayer)
    out += "Surface layer: " + Digits(design.surfaceLayer->resistivity) + " ohm-m, " +
           Length(design.surfaceLayer->thickness) + " thick\n";
  Metres length = 0;
  for (const GroundConductor& c : design.conductors) {
    const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, dz = c.to.depth - c.from.depth;
    length += std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  out += "Conductors: " + std::to_string(design.conductors.size()) + " straight pieces, " +
         Length(length) + " in all\n";
  out += "Grid current " + Digits(EffectiveGridCurrent(design.fault)) + " A (decrement factor " +
         Digits(r.decrementFactor) + ") for " + Digits(design.fault.duration) + " s\n\n";
}

void AppendLimits(const GroundingResults& r, std::string& out) {
  const ShockLimits& l = r.limits;
  out += "Tolerable voltages (IEEE 80, surface layer factor Cs " + Digits(l.cs) + "):\n";
  out +=
      "  touch " + Digits(l.touch50kg) + " V for 50 kg, " + Digits(l.touch70kg) + " V for 70 kg\n";
  out += "  step  " + Digits(l.step50kg) + " V for 50 kg, " + Digits(l.step70kg) + " V for 70 kg\n";
}

void AppendIeee80(const GroundingResults& r, std::string& out) {
  const Ieee80Assessment& a = r.ieee80;
  if (!a.applicable) {
    out += "\nIEEE 80 equations: not applicable: " + a.reason + "\n";
    return;
  }
  const MeshFactors& f = a.factors;
  out += "\nIEEE 80 equations (" + a.reason + "):\n";
  out += "  resistance " + Digits(a.resistance) + " ohm, GPR " + Digits(a.gpr) + " V\n";
  out += "  mesh voltage " + Digits(a.meshVoltage) + " V, step voltage " + Digits(a.stepVoltage) +
         " V\n";
  out += "  n " + Digits(f.n) + ", Km " + Digits(f.km) + ", Kii " + Digits(f.kii) + ", Kh " +
         Digits(f.kh) + ", Ki " + Digits(f.ki) + ", Ks " + Digits(f.ks) + "\n";
  out += "  LM " + Length(f.lm) + ", LS " + Length(f.ls) + "\n";
}

void AppendNumerical(const GroundingAnalysis& a, std::string& out) {
  out += "\nNumerical analysis (" + std::to_string(a.segments) + " segments):\n";
  out += "  resistance " + Digits(a.resistance) + " ohm, GPR " + Digits(a.gpr) + " V\n";
  out += "  largest touch voltage " + Digits(a.maxTouch) + " V at " + Place(a.maxTouchAt) + "\n";
  out += "  largest step voltage " + Digits(a.maxStep) + " V from " + Place(a.maxStepFrom) +
         " to " + Place(a.maxStepTo) + "\n";
  for (const PointResult& point : a.points)
    out += "  at " + Place(point.at) + ": potential " + Digits(point.potential) +
           " V, touch voltage " + Digits(point.touch) + " V\n";
}

void AppendVerdict(const GroundingResults& r, std::string& out) {
  out +=
      "\nVerdict: " + VerdictSentence(r.limits, r.numerical.maxTouch, r.numerical.maxStep, Digits) +
      "\n";
}

}  // namespace

void AppendFourDigits(double value, std::string& out) {
  if (value == 0) value = 0;  // no "-0"
  if (value < 0) out += '-';
  AppendSignificant(value < 0 ? -value : value, 4, out);
}

void AppendGroundingText(const GroundingDesign& design, const GroundingResults& results,
                         std::string& out) {
  AppendDesign(design, results, out);
  AppendLimits(results, out);
  AppendIeee80(results, out);
  AppendNumerical(results.numerical, out);
  AppendVerdict(results, out);
}
