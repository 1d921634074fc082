// The surface stage of the grounding analysis alone (the map every 0.5 m, the
// largest touch and step voltages) on large sites, with leakage currents
// made up rather than solved for: each segment leaks the same current per
// metre, 1000 A in all. The surface's cost does not depend on how the currents
// were found, so sites too large for the solver can be measured. The sites: a
// square ring of conductor 1 km across in uniform soil, and square grids in
// two layers (300 over 100 ohm-m, the interface 6.096 m down) of meshes 20 m
// or 10 m, 0.5 m deep, with 6 m rods every 20 m around the edge, 250 m to
// 1 km across. Each site prints its segments, samples, the stages' wall times
// and the process's peak memory so far: run one site at a time (its name as
// the argument, a regular expression) for a peak of its own.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Segments.h"
#include "StageTiming.h"
#include "SurfaceSampling.h"
#include "TouchAndStep.h"

namespace {

struct Site {
  std::string name;
  std::vector<GroundConductor> conductors;
  LayeredEarth soil;
  Metres side;  // of the square the conductors fill, from (0, 0)
};

constexpr Metres kDepth = 0.5;
constexpr Metres kWireDiameter = 0.0105, kRodDiameter = 0.0159;

std::vector<GroundConductor> Ring(Metres side) {
  return {{{0, 0, kDepth}, {side, 0, kDepth}, kWireDiameter},
          {{side, 0, kDepth}, {side, side, kDepth}, kWireDiameter},
          {{side, side, kDepth}, {0, side, kDepth}, kWireDiameter},
          {{0, side, kDepth}, {0, 0, kDepth}, kWireDiameter}};
}

// Lines every `mesh` metres each way, 6 m rods every 20 m along the edge.
std::vector<GroundConductor> Grid(Metres side, Metres mesh) {
  std::vector<GroundConductor> conductors;
  const int lines = static_cast<int>(side / mesh + 0.5);
  for (int i = 0; i <= lines; ++i) {
    conductors.push_back({{mesh * i, 0, kDepth}, {mesh * i, side, kDepth}, kWireDiameter});
    conductors.push_back({{0, mesh * i, kDepth}, {side, mesh * i, kDepth}, kWireDiameter});
  }
  const int rodsPerSide = static_cast<int>(side / 20 + 0.5);
  for (int i = 0; i < rodsPerSide; ++i) {
    const Metres s = 20.0 * i;
    for (SurfacePoint p : {SurfacePoint{s, 0}, SurfacePoint{side, s}, SurfacePoint{side - s, side},
                           SurfacePoint{0, side - s}})
      conductors.push_back({{p.x, p.y, kDepth}, {p.x, p.y, kDepth + 6}, kRodDiameter});
  }
  return conductors;
}

const LayeredEarth kUniform{{100}, {}};
const LayeredEarth kTwoLayers{{300, 100}, {6.096}};

const std::vector<Site>& Sites() {
  static const std::vector<Site> sites = {
      {"ring/1km/uniform", Ring(1000), kUniform, 1000},
      {"grid/250m/20m-meshes", Grid(250, 20), kTwoLayers, 250},
      {"grid/500m/20m-meshes", Grid(500, 20), kTwoLayers, 500},
      {"grid/1km/20m-meshes", Grid(1000, 20), kTwoLayers, 1000},
      {"grid/250m/10m-meshes", Grid(250, 10), kTwoLayers, 250},
      {"grid/500m/10m-meshes", Grid(500, 10), kTwoLayers, 500},
      {"grid/1km/10m-meshes", Grid(1000, 10), kTwoLayers, 1000}};
  return sites;
}

// The same current per metre from every segment, `total` in all.
std::vector<Amperes> UniformCurrents(const std::vector<Segment>& segments, Amperes total) {
  std::vector<Metres> lengths;
  Metres sum = 0;
  for (const Segment& s : segments) {
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y, dz = s.to.depth - s.from.depth;
    lengths.push_back(std::sqrt(dx * dx + dy * dy + dz * dz));
    sum += lengths.back();
  }
  std::vector<Amperes> currents;
  for (Metres length : lengths) currents.push_back(total * length / sum);
  return currents;
}

void RunSurface(const Site& site) {
  std::printf("%s\n", site.name.c_str());
  const std::vector<Segment> segments = CutIntoSegments(site.conductors, site.soil);
  const SurfaceRectangle area{-3, -3, site.side + 3, site.side + 3};  // the analysis's step area
  const Metres reach = 1.5 * (area.east - area.west);
  std::unique_ptr<SegmentCoupling> coupling;
  double total = Timed("kernel table", [&] {
    coupling = std::make_unique<SegmentCoupling>(site.soil, segments, reach);
  });
  const std::vector<Amperes> currents = UniformCurrents(segments, 1000);
  const SurfacePotential potential(*coupling, currents);
  SurfaceSamples samples;
  total += Timed("surface map every 0.5 m", [&] { samples = SampleSurface(potential, area, 0.5); });
  const std::vector<SurfacePoint> touchArea = {
      {0, 0}, {site.side, 0}, {site.side, site.side}, {0, site.side}};
  // The currents are made up, and so is the GPR: the highest sample.
  const Volts gpr = *std::max_element(samples.potential.begin(), samples.potential.end());
  MaximumTouch touch;
  MaximumStep step;
  total +=
      Timed("largest touch", [&] { touch = FindMaximumTouch(potential, samples, touchArea, gpr); });
  total += Timed("largest step", [&] { step = FindMaximumStep(potential, samples); });
  std::printf(
      "  %-24s %8.3f s\n  segments %zu, samples %zu, %.1f us a sample, touch %.1f V at (%.2f, "
      "%.2f), step %.2f V, peak memory %.0f MB\n\n",
      "surface stage", total, segments.size(), samples.potential.size(),
      1e6 * total / static_cast<double>(samples.potential.size()), touch.touch, touch.at.x,
      touch.at.y, step.step, PeakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
  const std::regex selected(argc > 1 ? argv[1] : ".");
  for (const Site& site : Sites())
    if (std::regex_search(site.name, selected)) RunSurface(site);
  return 0;
}
