// The numerical analysis of a grounding system: the conductors, all bonded,
// cut into segments that each leak a uniform current in a layered soil (a
// method of moments), the resistance and ground potential rise, and the touch
// and step voltages on the surface.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "ElectricUnits.h"
#include "GroundConductor.h"
#include "LayeredEarth.h"
#include "LeakageCurrents.h"
#include "Segments.h"
#include "SurfacePotential.h"
#include "TouchAndStep.h"

// The most iterations of conjugate gradients by default: far beyond the 20
// to 50 they take on grids and yards, a bound only on a system that would
// not converge.
extern const int kDefaultMostIterations;

// A fence a person may touch: the path its posts stand along, and its posts.
// A bonded fence's posts must be among the conductors too (the segments are
// cut from them); an unbonded fence's posts float, at the potential at which
// their net current is zero.
struct FenceRequest {
  std::vector<SurfacePoint> path;
  std::vector<GroundConductor> posts;
  bool bonded;
};

// How the coupling matrix is kept: whole, or compressed (CompressedCoupling.h),
// which from kCompressedFromSegments segments on is the faster.
enum class SolverChoice { kBySize, kDense, kCompressed };
extern const int kCompressedFromSegments;

struct AnalysisRequest {
  std::vector<SurfacePoint> points;     // report potential and touch voltage at these
  std::vector<SurfacePoint> touchArea;  // polygon; empty: the rectangle bounding the conductors
  // The polygon the crushed rock (the surface layer) covers; empty: it lies
  // everywhere, or without a surface layer the bare soil does.
  std::vector<SurfacePoint> rockArea;
  // Of conjugate gradients.
  int mostIterations = kDefaultMostIterations;
  std::vector<FenceRequest> fences{};
  SolverChoice solver = SolverChoice::kBySize;
  // Told as each stage begins the share of the four stages already done, for
  // a person watching a long analysis: "coupling" 0 (the soil's kernels),
  // "solve" 0.25 (the coupling matrix and the currents), "surface" 0.5 (the
  // potential sampled), "maxima" 0.75 (the touch and step voltages sought).
  // None by default.
  std::function<void(const char* stage, double shareDone)> progress{};
};

struct PointResult {
  SurfacePoint at;
  Volts potential;
  Volts touch;  // gpr - potential
  bool onRock;
};

// A fence's potential and the largest touch voltage 1 m from it
// (FenceTouch.h), judged by the surface there, and with the rock's extent the
// largest off the rock, where any place 1 m from it lies off the rock.
struct FenceResult {
  bool bonded;
  int posts;
  Volts potential;  // the GPR when bonded
  MaximumTouch maxTouch;
  bool maxTouchOnRock;
  std::optional<MaximumTouch> maxTouchOffRock;
};

// When `converged` is false, the iteration limit came first and nothing
// else is meaningful.
struct GroundingAnalysis {
  Ohms resistance;
  Volts gpr;
  int segments;
  int iterations;  // of conjugate gradients
  bool converged;
  Volts maxTouch;
  SurfacePoint maxTouchAt;
  Volts maxStep;
  SurfacePoint maxStepFrom;
  SurfacePoint maxStepTo;
  std::vector<PointResult> points;
  // Over the rectangle bounding the conductors widened by 3 m, every 0.5 m or a little less.
  SurfaceSamples surface;
  std::vector<SurfacePoint> touchArea;  // the polygon the maximum touch voltage was sought in
  std::vector<SurfacePoint> rockArea;   // as asked for
  bool maxTouchOnRock;
  bool maxStepOnRock;  // both feet
  // With the rock's area: the largest off it (a step when either foot is),
  // none where the areas searched have no place off it.
  std::optional<MaximumTouch> maxTouchOffRock;
  std::optional<MaximumStep> maxStepOffRock;
  std::vector<FenceResult> fences;  // in the request's order
};

// How many samples of the surface an analysis takes for these conductors, a
// fence's posts among them (in floating point, which no extent overflows),
// or for conductors whose ends span this rectangle, for refusing a design too large before anything
// is computed.
double SurfaceSamplesFor(const std::vector<GroundConductor>& conductors);
double SurfaceSamplesOver(const SurfaceRectangle& conductorExtent);

// The conductors (bonded, at least one) in the soil (1 to 5 layers) carrying
// gridCurrent into the soil, cut into segments by CutIntoSegments, and the
// unbonded fences' posts, each fence's cut likewise. The step area bounds
// them all; the default touch area the bonded conductors.
GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const LayeredEarth& soil, Amperes gridCurrent,
                                   const AnalysisRequest& request);

// The same on segments already cut from the conductors in this soil (by
// CutIntoSegments, perhaps subdivided), which a caller that has checked their
// count need not cut again.
GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const std::vector<Segment>& segments, const LayeredEarth& soil,
                                   Amperes gridCurrent, const AnalysisRequest& request);

// The same with the grid current a function of the grid's resistance (a
// fault current's share beside the paths it returns by), in one solution.
GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const std::vector<Segment>& segments, const LayeredEarth& soil,
                                   const CurrentForResistance& gridCurrentFor,
                                   const AnalysisRequest& request);
