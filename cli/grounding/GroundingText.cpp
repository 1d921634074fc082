// The text report, section by section.
#include "GroundingText.h"

#include <cmath>

#include "SafetyVerdict.h"
#include "ShortestNumber.h"
#include "Units.h"

namespace {

// "1540 m (5052 ft)"
std::string Length(Metres metres) {
  return ForPeople(metres) + " m (" + ForPeople(FeetFromMetres(metres)) + " ft)";
}

// "(7, 7) m [(22.97, 22.97) ft]"
std::string Place(const SurfacePoint& at) {
  return "(" + ForPeople(at.x) + ", " + ForPeople(at.y) + ") m [(" +
         ForPeople(FeetFromMetres(at.x)) + ", " + ForPeople(FeetFromMetres(at.y)) + ") ft]";
}

// "Soil: 300 ohm-m to 6.096 m (20 ft), over 100 ohm-m", depths from the surface.
void AppendDesign(const GroundingDesign& design, const GroundingResults& r, std::string& out) {
  const LayeredEarth& soil = *design.soil;
  out += "Soil: " + std::string(soil.thickness.empty() ? "uniform, " : "");
  Metres depth = 0;
  for (size_t i = 0; i < soil.thickness.size(); ++i) {
    depth += soil.thickness[i];
    out += ForPeople(soil.resistivity[i]) + " ohm-m to " + Length(depth) + ", ";
  }
  out += std::string(soil.thickness.empty() ? "" : "over ") + ForPeople(soil.resistivity.back()) +
         " ohm-m\n";
  if (design.surfaceLayer)
    out += "Surface layer: " + ForPeople(design.surfaceLayer->resistivity) + " ohm-m, " +
           Length(design.surfaceLayer->thickness) + " thick\n";
  Metres length = 0;
  for (const GroundConductor& c : design.conductors) {
    const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, dz = c.to.depth - c.from.depth;
    length += std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  out += "Conductors: " + std::to_string(design.conductors.size()) + " straight pieces, " +
         Length(length) + " in all\n";
  out += "Grid current " + ForPeople(EffectiveGridCurrent(design.fault)) + " A (decrement factor " +
         ForPeople(r.decrementFactor) + ") for " + ForPeople(design.fault.duration) + " s\n\n";
}

void AppendLimits(const GroundingResults& r, std::string& out) {
  const ShockLimits& l = r.limits;
  out += "Tolerable voltages (IEEE 80, surface layer factor Cs " + ForPeople(l.cs) + "):\n";
  out += "  touch " + ForPeople(l.touch50kg) + " V for 50 kg, " + ForPeople(l.touch70kg) +
         " V for 70 kg\n";
  out += "  step  " + ForPeople(l.step50kg) + " V for 50 kg, " + ForPeople(l.step70kg) +
         " V for 70 kg\n";
}

void AppendIeee80(const GroundingResults& r, std::string& out) {
  const Ieee80Assessment& a = r.ieee80;
  if (!a.applicable) {
    out += "\nIEEE 80 equations: not applicable: " + a.reason + "\n";
    return;
  }
  const MeshFactors& f = a.factors;
  out += "\nIEEE 80 equations (" + a.reason + "):\n";
  out += "  resistance " + ForPeople(a.resistance) + " ohm, GPR " + ForPeople(a.gpr) + " V\n";
  out += "  mesh voltage " + ForPeople(a.meshVoltage) + " V, step voltage " +
         ForPeople(a.stepVoltage) + " V\n";
  out += "  n " + ForPeople(f.n) + ", Km " + ForPeople(f.km) + ", Kii " + ForPeople(f.kii) +
         ", Kh " + ForPeople(f.kh) + ", Ki " + ForPeople(f.ki) + ", Ks " + ForPeople(f.ks) + "\n";
  out += "  LM " + Length(f.lm) + ", LS " + Length(f.ls) + "\n";
}

void AppendNumerical(const GroundingAnalysis& a, std::string& out) {
  out += "\nNumerical analysis (" + std::to_string(a.segments) + " segments):\n";
  out += "  resistance " + ForPeople(a.resistance) + " ohm, GPR " + ForPeople(a.gpr) + " V\n";
  out += "  largest touch voltage " + ForPeople(a.maxTouch) + " V at " + Place(a.maxTouchAt) + "\n";
  out += "  largest step voltage " + ForPeople(a.maxStep) + " V from " + Place(a.maxStepFrom) +
         " to " + Place(a.maxStepTo) + "\n";
  for (const PointResult& point : a.points)
    out += "  at " + Place(point.at) + ": potential " + ForPeople(point.potential) +
           " V, touch voltage " + ForPeople(point.touch) + " V\n";
}

void AppendVerdict(const GroundingResults& r, std::string& out) {
  out +=
      "\nVerdict: " + VerdictSentence(r.limits, r.numerical.maxTouch, r.numerical.maxStep) +
      "\n";
}

}  // namespace

void AppendGroundingText(const GroundingDesign& design, const GroundingResults& results,
                         std::string& out) {
  AppendDesign(design, results, out);
  AppendLimits(results, out);
  AppendIeee80(results, out);
  AppendNumerical(results.numerical, out);
  AppendVerdict(results, out);
}
