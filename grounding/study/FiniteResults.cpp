#include "FiniteResults.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Figures = std::vector<std::pair<std::string, double>>;

void AddPoint(const std::string& name, SurfacePoint p, Figures& figures) {
  figures.insert(figures.end(), {{name, p.x}, {name, p.y}});
}

// `where` follows each name: "" on the rock (or the bare soil without it),
// " off the rock" on the bare soil beside it.
void AddLimits(const ShockLimits& l, const std::string& where, Figures& figures) {
  figures.insert(figures.end(), {{"the surface layer factor Cs" + where, l.cs},
                                 {"the tolerable touch voltage" + where, l.touch50kg},
                                 {"the tolerable touch voltage" + where, l.touch70kg},
                                 {"the tolerable step voltage" + where, l.step50kg},
                                 {"the tolerable step voltage" + where, l.step70kg}});
}

void AddMaximaOffRock(const GroundingAnalysis& a, Figures& figures) {
  if (a.maxTouchOffRock) {
    figures.push_back({"the largest touch voltage off the rock", a.maxTouchOffRock->touch});
    AddPoint("the place of the largest touch voltage off the rock", a.maxTouchOffRock->at, figures);
  }
  if (a.maxStepOffRock) {
    figures.push_back({"the largest step voltage off the rock", a.maxStepOffRock->step});
    AddPoint("the place of the largest step voltage off the rock", a.maxStepOffRock->from, figures);
    AddPoint("the place of the largest step voltage off the rock", a.maxStepOffRock->to, figures);
  }
}

Figures FiguresOf(const GroundingResults& r) {
  Figures figures;
  AddLimits(r.limits, "", figures);
  if (r.bareSoil) AddLimits(*r.bareSoil, " off the rock", figures);
  figures.push_back({"the decrement factor", r.decrementFactor});
  if (r.ieee80.applicable) {
    const Ieee80Assessment& e = r.ieee80;
    const MeshFactors& f = e.factors;
    for (double factor : {f.n, f.km, f.kii, f.kh, f.ki, f.ks, f.lm, f.ls})
      figures.push_back({"a factor of the IEEE 80 equations", factor});
    figures.insert(figures.end(), {{"the IEEE 80 resistance", e.resistance},
                                   {"the IEEE 80 GPR", e.gpr},
                                   {"the IEEE 80 mesh voltage", e.meshVoltage},
                                   {"the IEEE 80 step voltage", e.stepVoltage}});
  }
  const GroundingAnalysis& a = r.numerical;
  figures.insert(figures.end(), {{"the resistance", a.resistance},
                                 {"the GPR", a.gpr},
                                 {"the largest touch voltage", a.maxTouch},
                                 {"the largest step voltage", a.maxStep}});
  AddPoint("the place of the largest touch voltage", a.maxTouchAt, figures);
  AddPoint("the place of the largest step voltage", a.maxStepFrom, figures);
  AddPoint("the place of the largest step voltage", a.maxStepTo, figures);
  AddMaximaOffRock(a, figures);
  for (const FenceResult& f : a.fences) {
    figures.insert(figures.end(), {{"the potential of a fence", f.potential},
                                   {"the touch voltage by a fence", f.maxTouch.touch}});
    if (f.maxTouchOffRock)
      figures.push_back({"the touch voltage by a fence", f.maxTouchOffRock->touch});
  }
  for (const PointResult& p : a.points)
    figures.insert(figures.end(), {{"the potential at a point", p.potential},
                                   {"the touch voltage at a point", p.touch}});
  return figures;
}

}  // namespace

std::string NonFiniteFigure(const GroundingResults& results) {
  for (const auto& [name, value] : FiguresOf(results))
    if (!std::isfinite(value)) return name;
  return "";
}
