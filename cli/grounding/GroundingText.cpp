// The text report, section by section.
#include "GroundingText.h"

#include <cmath>

#include "FaultCurrentReport.h"
#include "MetresAndFeet.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"
#include "Units.h"

// "(7, 7) m [(22.97, 22.97) ft]"
std::string PlaceText(const SurfacePoint& at) {
  return "(" + ForPeople(at.x) + ", " + ForPeople(at.y) + ") m [(" +
         ForPeople(FeetFromMetres(at.x)) + ", " + ForPeople(FeetFromMetres(at.y)) + ") ft]";
}

// "; fences: 2 with 37 posts", or "" without fences.
static std::string FencesInBrief(const std::vector<FenceResult>& fences) {
  if (fences.empty()) return "";
  int posts = 0;
  for (const FenceResult& fence : fences) posts += fence.posts;
  return "; fences: " + std::to_string(fences.size()) + " with " + std::to_string(posts) + " posts";
}

// "Soil: 300 ohm-m to 6.096 m (20 ft), over 100 ohm-m", depths from the surface.
void AppendDesignText(const GroundingDesign& design, const GroundingResults& r, std::string& out) {
  const LayeredEarth& soil = *design.soil;
  out += "Soil: " + std::string(soil.thickness.empty() ? "uniform, " : "");
  Metres depth = 0;
  for (size_t i = 0; i < soil.thickness.size(); ++i) {
    depth += soil.thickness[i];
    out += ForPeople(soil.resistivity[i]) + " ohm-m to " + MetresAndFeet(depth) + ", ";
  }
  out += std::string(soil.thickness.empty() ? "" : "over ") + ForPeople(soil.resistivity.back()) +
         " ohm-m\n";
  if (design.surfaceLayer) {
    out += "Surface layer: " + ForPeople(design.surfaceLayer->resistivity) + " ohm-m, " +
           MetresAndFeet(design.surfaceLayer->thickness) + " thick\n";
    out += design.surfaceLayerArea.empty()
               ? "  taken to lie everywhere: the design gives no area_m\n"
               : "  within the " + std::to_string(design.surfaceLayerArea.size()) +
                     " corners of area_m, bare top soil elsewhere\n";
  }
  Metres length = 0;
  for (const GroundConductor& c : design.conductors) {
    const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, dz = c.to.depth - c.from.depth;
    length += std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  const size_t pieces = design.conductors.size();
  out += "Conductors: " + std::to_string(pieces) +
         (pieces == 1 ? " straight piece, " : " straight pieces, ") + MetresAndFeet(length) +
         " in all" + FencesInBrief(r.numerical.fences) + "\n";
  out += "Grid current " + ForPeople(r.gridCurrent) + " A (decrement factor " +
         ForPeople(r.decrementFactor) + ") for " + ForPeople(design.fault.duration) + " s\n\n";
}

// where: "" or " off the rock, on the bare top soil".
void AppendLimitsText(const ShockLimits& l, const char* where, std::string& out) {
  out += std::string("Tolerable voltages") + where + " (IEEE 80, surface layer factor Cs " +
         ForPeople(l.cs) + "):\n";
  out += "  touch " + ForPeople(l.touch50kg) + " V for 50 kg, " + ForPeople(l.touch70kg) +
         " V for 70 kg\n";
  out += "  step  " + ForPeople(l.step50kg) + " V for 50 kg, " + ForPeople(l.step70kg) +
         " V for 70 kg\n";
}

void AppendIeee80Text(const GroundingResults& r, std::string& out) {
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
  out += "  LM " + MetresAndFeet(f.lm) + ", LS " + MetresAndFeet(f.ls) + "\n";
}

// Each kind in two lines, the material as IEEE 80 Table 1 words it:
//   grid: copper-annealed (Copper, annealed soft-drawn, 100 % conductivity), 0.01 m (0.3937 in)
//   across
//     up to 1083 deg C from 40 deg C, Kf 7.002: needs 4.787 mm2 (9.447 kcmil), has 78.54 mm2
//     (155 kcmil): suffices
void AppendConductorSizesText(const ConductorSizes& sizes, std::string& out) {
  out += "\nConductor size (IEEE 80 eq. 37, " + ForPeople(sizes.current) + " A for " +
         ForPeople(sizes.duration) + " s):\n";
  for (const ConductorSizing& s : sizes.kinds) {
    const ConductorKind& kind = s.kind;
    const ConductorMaterial& m = *kind.material;
    out += "  " + kind.path + ": " + m.name + " (" + m.description + ", " +
           ForPeople(m.conductivityPercent) + " % conductivity), " + ForPeople(kind.diameter) +
           " m (" + ForPeople(FeetFromMetres(kind.diameter) * 12) + " in) across\n";
    out += "    up to " + ForPeople(kind.maxTemperature) + " deg C from " +
           ForPeople(kind.ambient) + " deg C, Kf " + ForPeople(s.kf) + ": needs " +
           ForPeople(s.needed) + " mm2 (" + ForPeople(KcmilFrom(s.needed)) + " kcmil), has " +
           ForPeople(s.own) + " mm2 (" + ForPeople(KcmilFrom(s.own)) +
           " kcmil): " + (s.suffices ? "suffices" : "TOO THIN") + "\n";
  }
}

std::string TouchAt(Volts touch, const SurfacePoint& at) {
  return ForPeople(touch) + " V at " + PlaceText(at);
}

std::string StepAt(Volts step, const SurfacePoint& from, const SurfacePoint& to) {
  return ForPeople(step) + " V from " + PlaceText(from) + " to " + PlaceText(to);
}

static void AppendOffRock(const GroundingAnalysis& a, std::string& out) {
  out += a.maxTouchOffRock ? "  largest touch voltage off the rock " +
                                 TouchAt(a.maxTouchOffRock->touch, a.maxTouchOffRock->at) + "\n"
                           : "  no touch voltage off the rock: the touch area lies on it\n";
  out += a.maxStepOffRock
             ? "  largest step voltage off the rock " +
                   StepAt(a.maxStepOffRock->step, a.maxStepOffRock->from, a.maxStepOffRock->to) +
                   "\n"
             : "  no step voltage off the rock: the step area lies on it\n";
}

void AppendNumericalText(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                         std::string& out) {
  out += "\nNumerical analysis (" + std::to_string(a.segments) + " segments):\n";
  out += "  resistance " + ForPeople(a.resistance) + " ohm, GPR " + ForPeople(a.gpr) + " V\n";
  out += "  largest touch voltage " + TouchAt(a.maxTouch, a.maxTouchAt) + "\n";
  out += "  largest step voltage " + StepAt(a.maxStep, a.maxStepFrom, a.maxStepTo) + "\n";
  if (!a.rockArea.empty()) AppendOffRock(a, out);
  // The points' places follow the others, in the points' order.
  const size_t first = places.size() - a.points.size();
  for (size_t i = 0; i < a.points.size(); ++i) {
    const PointResult& point = a.points[i];
    out += "  at " + PlaceText(point.at) +
           (point.onRock || a.rockArea.empty() ? "" : ", off the rock") + ": potential " +
           ForPeople(point.potential) + " V, touch voltage " + ForPeople(point.touch) + " V, " +
           JudgementInWords(places[first + i]) + "\n";
  }
}

// Each fence's potential and its largest touch voltages, judged; its places
// stand in `places` after the grid's, before the points'.
void AppendFencesText(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                      std::string& out) {
  out += "\nFences (touch voltage 1 m from the fence, either side):\n";
  size_t place = places.size() - a.points.size();
  for (const FenceResult& fence : a.fences) place -= fence.maxTouchOffRock ? 2 : 1;
  for (size_t i = 0; i < a.fences.size(); ++i) {
    const FenceResult& fence = a.fences[i];
    out += "  fence " + std::to_string(i + 1) + ", " + std::to_string(fence.posts) + " posts, " +
           (fence.bonded ? "bonded" : "not bonded") + ": potential " + ForPeople(fence.potential) +
           (fence.bonded ? " V (the GPR)\n" : " V\n");
    out += "    largest touch voltage " + TouchAt(fence.maxTouch.touch, fence.maxTouch.at) +
           (fence.maxTouchOnRock || a.rockArea.empty() ? "" : ", off the rock") + ", " +
           JudgementInWords(places[place++]) + "\n";
    if (fence.maxTouchOffRock)
      out += "    largest off the rock " +
             TouchAt(fence.maxTouchOffRock->touch, fence.maxTouchOffRock->at) + ", " +
             JudgementInWords(places[place++]) + "\n";
  }
}

static void AppendVerdict(const GroundingResults& r, std::string& out) {
  out += "\nVerdict: " + VerdictSentence(r.places, r.conductorSizes) + "\n" +
         VerdictBasis(r.ieee80, r.numerical) + "\n";
}

void AppendGroundingText(const GroundingDesign& design, const GroundingResults& results,
                         std::string& out) {
  AppendDesignText(design, results, out);
  if (results.faultCurrent) AppendFaultCurrentText(*results.faultCurrent, out);
  AppendLimitsText(results.limits, "", out);
  if (results.bareSoil)
    AppendLimitsText(*results.bareSoil, " off the rock, on the bare top soil", out);
  AppendIeee80Text(results, out);
  if (!results.conductorSizes.kinds.empty()) AppendConductorSizesText(results.conductorSizes, out);
  AppendNumericalText(results.numerical, results.places, out);
  if (!results.numerical.fences.empty()) AppendFencesText(results.numerical, results.places, out);
  AppendVerdict(results, out);
}
