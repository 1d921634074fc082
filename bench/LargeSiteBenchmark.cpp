// The grounding analysis on large sites, stage by stage as the analysis runs
// them (the coupling, its solution, the surface's samples, the largest touch
// and step voltages), dense against compressed coupling: a 300 m yard of 10 m meshes with 100 rods
// of 7.5 m, and square kilometres of 20 m or 10 m meshes at 0.5 m with 6 m rods every 20 m on the
// perimeter, all in two layers (300 over 100 ohm-m, 6.096 m). Squares of 40 m, 80 m and 120 m of 5
// m meshes with perimeter rods find where the compressed coupling becomes the faster. One design
// and solver a run, so that the peak memory is that run's:
//   LargeSiteBenchmark g40|g80|g120|yard|km20|km10 dense|compressed
// prints the segments, the time of each stage, the processor time (both
// cores'), the peak memory, the share of the dense matrix stored, the
// iterations, the resistance and the largest touch and step voltages.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "AnnexHGrids.h"
#include "CompressedCoupling.h"
#include "LeakageCurrents.h"
#include "Segments.h"
#include "StageTiming.h"
#include "SurfaceSampling.h"
#include "TouchAndStep.h"

namespace {

constexpr Metres kDepth = 0.5;

struct Site {
  const char* name;
  Metres side, mesh, rodLength, rodSpacing;
  bool rodsOnPerimeterOnly;
};

const Site kSites[] = {{"g40", 40, 5, 7.5, 10, true},   {"g80", 80, 5, 7.5, 20, true},
                       {"g120", 120, 5, 7.5, 20, true}, {"yard", 300, 10, 7.5, 30, false},
                       {"km20", 1000, 20, 6, 20, true}, {"km10", 1000, 10, 6, 20, true}};

// Lines `mesh` apart each way over the square, rods every rodSpacing on the
// perimeter, or on the crossings of a rodSpacing lattice short of the far
// edges.
std::vector<GroundConductor> Conductors(const Site& site) {
  std::vector<GroundConductor> conductors;
  const int lines = static_cast<int>(site.side / site.mesh + 0.5);
  for (int i = 0; i <= lines; ++i) {
    const Metres at = site.mesh * i;
    conductors.push_back({{at, 0, kDepth}, {at, site.side, kDepth}, 0.0105});
    conductors.push_back({{0, at, kDepth}, {site.side, at, kDepth}, 0.0105});
  }
  auto rod = [&](Metres x, Metres y) {
    conductors.push_back({{x, y, kDepth}, {x, y, kDepth + site.rodLength}, 0.0159});
  };
  const int rods = static_cast<int>(site.side / site.rodSpacing + 0.5);
  for (int i = 0; i < rods; ++i) {
    const Metres a = site.rodSpacing * i;
    if (site.rodsOnPerimeterOnly) {
      for (const auto& [x, y] :
           {std::pair{a, 0.0}, {site.side, a}, {site.side - a, site.side}, {0.0, site.side - a}})
        rod(x, y);
    } else {
      for (int j = 0; j < rods; ++j) rod(a, site.rodSpacing * j);
    }
  }
  return conductors;
}

int Run(const Site& site, bool compressed) {
  std::printf("%s, %s coupling\n", site.name, compressed ? "compressed" : "dense");
  std::vector<Segment> segments;
  double total =
      Timed("segments", [&] { segments = CutIntoSegments(Conductors(site), kAnnexHTwoLayers); });
  std::unique_ptr<SegmentCoupling> coupling;
  total += Timed("kernel table", [&] {
    // As far as the analysis reaches: the diagonal of the step area, 3 m
    // beyond the conductors, and a metre.
    coupling = std::make_unique<SegmentCoupling>(kAnnexHTwoLayers, segments,
                                                 std::sqrt(2.0) * (site.side + 6) + 1);
  });
  LeakageCurrents leakage;
  double share = 1;
  if (compressed) {
    std::unique_ptr<CompressedCoupling> matrix;
    total += Timed("compression",
                   [&] { matrix = std::make_unique<CompressedCoupling>(*coupling, segments); });
    share = matrix->ShareOfDense();
    const CouplingProduct product{
        [&](const Eigen::VectorXd& x, Eigen::VectorXd& q) { matrix->Multiply(x, q); },
        matrix->Diagonal()};
    total += Timed("conjugate gradients", [&] {
      leakage = SolveLeakageCurrents(
          product, [](Ohms) { return kAnnexHCurrent; }, std::vector<int>(segments.size(), 0), 1000);
    });
  } else {
    Eigen::MatrixXd matrix;
    total += Timed("coupling matrix", [&] { matrix = CouplingMatrix(*coupling); });
    total += Timed("conjugate gradients",
                   [&] { leakage = SolveLeakageCurrents(matrix, kAnnexHCurrent, 1000); });
  }
  const SurfacePotential potential(*coupling, leakage.currents);
  SurfaceSamples samples;
  total += Timed("surface samples", [&] {
    samples = SampleSurface(potential, {-3, -3, site.side + 3, site.side + 3}, 0.5);
    for (Volts& v : samples.potential) v = std::min(v, leakage.gpr);
  });
  MaximumTouch touch;
  MaximumStep step;
  total += Timed("largest touch and step", [&] {
    touch = FindMaximumTouch(potential, samples,
                             {{0, 0}, {site.side, 0}, {site.side, site.side}, {0, site.side}},
                             leakage.gpr);
    step = FindMaximumStep(potential, samples);
  });
  std::printf(
      "  %-26s %8.3f s (processor %.3f s)\n  segments %zu, samples %zu, peak memory %.0f MB, "
      "stored %.2f %% of dense, %d iterations%s, R %.6f ohm, touch %.1f V, step %.1f V\n",
      "total", total, ProcessorSeconds(), segments.size(), samples.potential.size(),
      PeakMegabytes(), 100 * share, leakage.iterations, leakage.converged ? "" : " (not converged)",
      leakage.resistance, touch.touch, step.step);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3)
    for (const Site& site : kSites)
      if (std::strcmp(argv[1], site.name) == 0 &&
          (!std::strcmp(argv[2], "dense") || !std::strcmp(argv[2], "compressed")))
        return Run(site, std::strcmp(argv[2], "compressed") == 0);
  std::fprintf(stderr, "usage: LargeSiteBenchmark g40|g80|g120|yard|km20|km10 dense|compressed\n");
  return 2;
}
