#include "TouchBands.h"

#include <algorithm>
#include <cmath>

#include "RoundSteps.h"

namespace {

// From cold (far below the 50 kg limit) up to it; the last ones are used.
constexpr const char* kSafeColours[kMostRoundEdges + 1] = {
    "#081d58", "#253494", "#2c7fb8", "#41b6c4", "#7fcdbb", "#a1dab4", "#c7e9b4"};
constexpr const char* kBetweenLimitsColour = "#ffe34d";
// From the 70 kg limit up; the first ones are used.
constexpr const char* kUnsafeColours[kMostRoundEdges + 1] = {
    "#fdae61", "#f46d43", "#e0301e", "#b2182b", "#8e0152", "#6a1b9a", "#4a148c"};

// Round voltages within (from, to) where the map's voltages lie, none
// closer than a quarter step to either end (no sliver of a band beside a
// limit).
void AppendRoundEdges(Volts from, Volts to, VoltageRange divided, std::vector<Volts>& edges) {
  const Volts low = std::max(from, divided.lowest), high = std::min(to, divided.highest);
  if (!(high > low)) return;
  const Volts step = RoundStep(high - low, kMostRoundEdges);
  int added = 0;
  for (double k = std::floor(low / step) + 1; k * step < high && added < kMostRoundEdges; ++k) {
    const Volts edge = k * step;
    if (edge - from < step / 4 || to - edge < step / 4) continue;
    edges.push_back(edge);
    ++added;
  }
}

}  // namespace

int TouchBands::BandOf(Volts touch) const {
  const auto above = std::lower_bound(edges.begin() + 1, edges.end() - 1, touch);
  return static_cast<int>(above - (edges.begin() + 1));
}

TouchBands TouchBandsOf(VoltageRange divided, Volts top, Volts touch50kg, Volts touch70kg) {
  TouchBands bands;
  bands.edges.push_back(0);
  AppendRoundEdges(0, touch50kg, divided, bands.edges);
  const int safeBands = static_cast<int>(bands.edges.size());
  bands.colours.assign(kSafeColours + kMostRoundEdges + 1 - safeBands,
                       kSafeColours + kMostRoundEdges + 1);
  bands.limit50kgEdge = safeBands;
  bands.edges.push_back(touch50kg);
  bands.colours.push_back(kBetweenLimitsColour);
  bands.limit70kgEdge = safeBands + 1;
  bands.edges.push_back(touch70kg);
  if (top > touch70kg) {
    AppendRoundEdges(touch70kg, top, divided, bands.edges);
    bands.edges.push_back(top);
    const int unsafeBands = static_cast<int>(bands.edges.size()) - 1 - bands.limit70kgEdge;
    bands.colours.insert(bands.colours.end(), kUnsafeColours, kUnsafeColours + unsafeBands);
  }
  return bands;
}
