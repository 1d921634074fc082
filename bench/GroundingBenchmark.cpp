// The numerical grounding analysis end to end (resistance, the surface map
// every 0.5 m, the largest touch and step voltages) on the IEEE Std 80 Annex H
// grids with rods, on the same grid in 1 ohm-m over a half-space of 1e9
// ohm-m (the layered kernel's pole taken in closed form), and on a 300 m x
// 300 m grid of 10 m meshes with 100 rods in two layers. First each design
// once, stage by stage, with its segment count and the peak memory so far;
// then the whole analysis as benchmarks (wall time: the work runs on all
// cores).
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AnnexHGrids.h"
#include "GroundingAnalysis.h"
#include "LeakageCurrents.h"
#include "MedianAndBestReporter.h"
#include "Segments.h"
#include "StageTiming.h"
#include "SurfaceSampling.h"
#include "TouchAndStep.h"

namespace {

struct Design {
  std::string name;
  std::vector<GroundConductor> conductors;
  LayeredEarth soil;
  Metres side;  // of the square the conductors fill, from (0, 0)
};

// 31 conductors each way 10 m apart, rods of 7.5 m on every third crossing.
std::vector<GroundConductor> LargeGrid() {
  std::vector<GroundConductor> conductors;
  for (int i = 0; i <= 30; ++i) {
    conductors.push_back({{10.0 * i, 0, 0.5}, {10.0 * i, 300, 0.5}, 0.0105});
    conductors.push_back({{0, 10.0 * i, 0.5}, {300, 10.0 * i, 0.5}, 0.0105});
  }
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      conductors.push_back({{30.0 * i, 30.0 * j, 0.5}, {30.0 * i, 30.0 * j, 8}, 0.0159});
  return conductors;
}

const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {"AnnexH/uniform/rods", AnnexHGrid(true), kAnnexHUniform, 70},
      {"AnnexH/two-layer/rods", AnnexHGrid(true), kAnnexHTwoLayers, 70},
      {"AnnexH/1-over-1e9/rods", AnnexHGrid(true), LayeredEarth{{1, 1e9}, {2}}, 70},
      {"300m/two-layer/100rods", LargeGrid(), kAnnexHTwoLayers, 300}};
  return designs;
}

// The stages AnalyseGrounding runs, one by one.
void PrintStages(const Design& d) {
  std::printf("%s\n", d.name.c_str());
  std::vector<Segment> segments;
  double total = Timed("segments", [&] { segments = CutIntoSegments(d.conductors, d.soil); });
  const SurfaceRectangle area{-3, -3, d.side + 3, d.side + 3};  // the analysis's step area
  const Metres reach = 1.5 * (area.east - area.west);
  std::unique_ptr<SegmentCoupling> coupling;
  total += Timed("kernel table",
                 [&] { coupling = std::make_unique<SegmentCoupling>(d.soil, segments, reach); });
  Eigen::MatrixXd matrix;
  total += Timed("coupling matrix", [&] { matrix = CouplingMatrix(*coupling); });
  LeakageCurrents leakage;
  total += Timed("conjugate gradients", [&] {
    leakage = SolveLeakageCurrents(matrix, kAnnexHCurrent, kDefaultMostIterations);
  });
  matrix.resize(0, 0);
  const SurfacePotential potential(*coupling, leakage.currents);
  SurfaceSamples samples;
  total += Timed("surface map every 0.5 m", [&] { samples = SampleSurface(potential, area, 0.5); });
  const std::vector<SurfacePoint> touchArea = {{area.west + 3, area.south + 3},
                                               {area.east - 3, area.south + 3},
                                               {area.east - 3, area.north - 3},
                                               {area.west + 3, area.north - 3}};
  MaximumTouch touch;
  MaximumStep step;
  total += Timed("largest touch",
                 [&] { touch = FindMaximumTouch(potential, samples, touchArea, leakage.gpr); });
  total += Timed("largest step", [&] { step = FindMaximumStep(potential, samples); });
  std::printf(
      "  %-28s %8.3f s\n  segments %zu, R %.4f ohm, touch %.1f V, step %.1f V, peak memory %.0f "
      "MB\n\n",
      "total", total, segments.size(), leakage.resistance, touch.touch, step.step, PeakMegabytes());
}

void RunAnalysis(benchmark::State& state, const Design* d) {
  for (auto _ : state)
    benchmark::DoNotOptimize(AnalyseGrounding(d->conductors, d->soil, kAnnexHCurrent, {}));
}

// The designs --benchmark_filter=REGEX selects (all without it).
bool Selected(const Design& d, int argc, char** argv) {
  const std::string option = "--benchmark_filter=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(option, 0) == 0)
      return std::regex_search(d.name, std::regex(argv[i] + option.size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (const Design& d : Designs())
    if (Selected(d, argc, argv)) PrintStages(d);
  for (const Design& d : Designs()) {
    auto* b = RegisterWithBest(d.name.c_str(), RunAnalysis, &d)
                  ->UseRealTime()
                  ->Unit(benchmark::kMillisecond);
    if (d.side > 100) b->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  MedianAndBestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
