// The reading farthest from its neighbours, judged against the fit of the
// others.
#include "OutlyingReading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ForwardModel.h"
#include "InvestigationDepth.h"
#include "PortableMath.h"

namespace {

constexpr size_t kFewestSpacings = 8;
// A slip next to the end of the curve throws the end's line, drawn through
// the slip, farther off than the slip itself: the two readings farthest from
// their lines are each judged, and where both stand out, the one whose
// leaving out lets the others fit best is named. Only those that stand out
// compete: a fit may take a slip at the end for a layer.
constexpr size_t kCandidates = 2;
constexpr double kLeadFactor = 1.5;
constexpr double kFarFactor = 2;
constexpr double kSpreads = 6;
constexpr double kMadToStandardDeviation = 1.4826;  // for normal errors
constexpr double kSameDepth = 1e-9;                 // as SoundingCurveOf merges them

// ln rho_a at curve point j on the line through its two neighbours, or the
// two nearest for an end point, in ln depth.
double NeighbourLine(const std::vector<SoundingCurvePoint>& curve, size_t j) {
  const size_t last = curve.size() - 1;
  const size_t a = j == 0 ? 1 : j == last ? last - 2 : j - 1;
  const size_t b = j == 0 ? 2 : j == last ? last - 1 : j + 1;
  const double xa = PortableLog(curve[a].depth), xb = PortableLog(curve[b].depth);
  const double x = PortableLog(curve[j].depth);
  return curve[a].logResistivity +
         (curve[b].logResistivity - curve[a].logResistivity) * (x - xa) / (xb - xa);
}

struct Departure {
  double logFactor;  // |ln rho_a - the neighbour line|
  size_t reading;    // counting from 0
};

// Every reading's departure from the line through its neighbours, the
// farthest first.
std::vector<Departure> DeparturesFromNeighbours(const PreparedSounding& sounding) {
  const std::vector<SoundingCurvePoint>& curve = sounding.curve;
  std::vector<Metres> depths;
  for (const Electrodes& layout : sounding.layouts.layouts)
    depths.push_back(MedianDepthOfInvestigation(layout));
  std::vector<Departure> departures;
  for (size_t j = 0; j < curve.size(); ++j) {
    const double line = NeighbourLine(curve, j);
    for (size_t i = 0; i < sounding.observed.size(); ++i) {
      const Metres depth = depths[static_cast<size_t>(sounding.layouts.index[i])];
      if (std::abs(depth - curve[j].depth) > kSameDepth * curve[j].depth) continue;
      const double logRho = PortableLog(sounding.scaled[static_cast<Eigen::Index>(i)]);
      departures.push_back({std::abs(logRho - line), i});
    }
  }
  std::sort(departures.begin(), departures.end(),
            [](const Departure& a, const Departure& b) { return a.logFactor > b.logFactor; });
  return departures;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Reading `candidate` (counting from 0) against the fit of the others.
struct Judged {
  double othersRms = std::numeric_limits<double>::infinity();  // percent
  double ratio = 0;  // observed / calculated by the others' fit; 0 when it does not stand out
};

Judged JudgeAgainstTheOthers(const PreparedSounding& sounding, const InversionOptions& options,
                             size_t candidate) {
  std::vector<Electrodes> layouts;
  std::vector<OhmMetres> observed;
  for (size_t i = 0; i < sounding.observed.size(); ++i) {
    if (i == candidate) continue;
    layouts.push_back(sounding.layouts.layouts[static_cast<size_t>(sounding.layouts.index[i])]);
    observed.push_back(sounding.observed[i]);
  }
  InversionOptions othersOnly = options;
  othersOnly.ranges = false;
  othersOnly.suspects = false;
  const InversionResult others = InvertSounding(layouts, observed, othersOnly);
  if (!others.error.empty()) return {};
  const Electrodes& layout =
      sounding.layouts.layouts[static_cast<size_t>(sounding.layouts.index[candidate])];
  const double calculated = ForwardModel(std::vector<Electrodes>{layout}).Predict(others.earth)[0];
  if (!(calculated > 0) || !std::isfinite(calculated)) return {};
  std::vector<double> misfits;
  for (const FittedReading& reading : others.fitted)
    misfits.push_back(std::abs(PortableLog(reading.observed / reading.calculated)));
  const double spread = kMadToStandardDeviation * Median(misfits);
  const double ratio = sounding.observed[candidate] / calculated;
  const double misfit = std::abs(PortableLog(ratio));
  const bool standsOut = misfit > PortableLog(kFarFactor) && misfit > kSpreads * spread;
  return {others.rmsPercent, standsOut ? ratio : 0};
}

}  // namespace

OutlyingReading FindOutlyingReading(const PreparedSounding& sounding,
                                  const InversionOptions& options) {
  if (!sounding.error.empty() || sounding.curve.size() < kFewestSpacings) return {};
  const std::vector<Departure> departures = DeparturesFromNeighbours(sounding);
  OutlyingReading suspect;
  Judged best;
  for (size_t k = 0; k < kCandidates && k < departures.size(); ++k) {
    if (departures[k].logFactor <= PortableLog(kLeadFactor)) break;
    const Judged judged = JudgeAgainstTheOthers(sounding, options, departures[k].reading);
    if (judged.ratio == 0 || judged.othersRms >= best.othersRms) continue;
    best = judged;
    suspect = {departures[k].reading + 1, judged.ratio};
  }
  return suspect;
}
