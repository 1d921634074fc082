#include "GroundingAnalysis.h"

#include <algorithm>
#include <cmath>

#include "CompressedCoupling.h"
#include "FenceTouch.h"
#include "LeakageCurrents.h"
#include "SurfaceSampling.h"

const int kDefaultMostIterations = 12000;
const int kCompressedFromSegments = 1000;

namespace {

constexpr Metres kStepMargin = 3;  // the step area reaches this far beyond the conductors
constexpr Metres kSampleSpacing = 0.5;

SurfaceRectangle ConductorBounds(const std::vector<GroundConductor>& conductors) {
  SurfaceRectangle r{conductors[0].from.x, conductors[0].from.y, conductors[0].from.x,
                     conductors[0].from.y};
  for (const GroundConductor& c : conductors)
    for (const BuriedPoint& p : {c.from, c.to}) {
      r.west = std::min(r.west, p.x);
      r.east = std::max(r.east, p.x);
      r.south = std::min(r.south, p.y);
      r.north = std::max(r.north, p.y);
    }
  return r;
}

SurfaceRectangle Widened(SurfaceRectangle r, Metres margin) {
  return {r.west - margin, r.south - margin, r.east + margin, r.north + margin};
}

std::vector<SurfacePoint> Corners(const SurfaceRectangle& r) {
  return {{r.west, r.south}, {r.east, r.south}, {r.east, r.north}, {r.west, r.north}};
}

// The largest horizontal distance between two of the points the analysis
// looks at: the diagonal of the rectangle around all of them.
Metres Reach(SurfaceRectangle r, const std::vector<std::vector<SurfacePoint>>& pointSets) {
  for (const std::vector<SurfacePoint>& points : pointSets)
    for (const SurfacePoint& p : points) {
      r.west = std::min(r.west, p.x);
      r.east = std::max(r.east, p.x);
      r.south = std::min(r.south, p.y);
      r.north = std::max(r.north, p.y);
    }
  const Metres width = r.east - r.west, height = r.north - r.south;
  return std::sqrt(width * width + height * height) + 1;
}

// No point of the soil stands above its electrodes (the maximum principle).
// On the very axis of a rod from the surface the segments' uniform currents
// lift the potential a part in ten thousand above the GPR; that is cut.
Volts AtMostGpr(Volts potential, Volts gpr) { return std::min(potential, gpr); }

// The largest touch and step off the rock: the largest of all where it lies
// off the rock, else sought apart.
template <typename OnRock>
void FindMaximaOffRock(const SurfacePotential& potential, const MaximumTouch& touch,
                       const MaximumStep& step, Volts gpr, OnRock onRock,
                       GroundingAnalysis& analysis) {
  auto touchOff = [&](SurfacePoint p) { return !onRock(p); };
  auto stepOff = [&](SurfacePoint p, SurfacePoint q) { return !onRock(p) || !onRock(q); };
  const MaximumTouch offTouch =
      analysis.maxTouchOnRock
          ? FindMaximumTouch(potential, analysis.surface, analysis.touchArea, gpr, touchOff)
          : touch;
  if (offTouch.touch >= 0) analysis.maxTouchOffRock = offTouch;
  const MaximumStep offStep =
      analysis.maxStepOnRock ? FindMaximumStep(potential, analysis.surface, stepOff) : step;
  if (offStep.step >= 0) analysis.maxStepOffRock = offStep;
}

SurfaceRectangle StepArea(const std::vector<GroundConductor>& conductors) {
  return Widened(ConductorBounds(conductors), kStepMargin);
}

// The bonded conductors' segments (group 0), then each unbonded fence's
// posts cut into segments, a group of their own each.
struct GroupedSegments {
  std::vector<Segment> segments;
  std::vector<int> groupOf;
};

GroupedSegments WithFloatingPosts(const std::vector<Segment>& bonded,
                                  const std::vector<FenceRequest>& fences,
                                  const LayeredEarth& soil) {
  GroupedSegments grouped{bonded, std::vector<int>(bonded.size(), 0)};
  int group = 0;
  for (const FenceRequest& fence : fences) {
    if (fence.bonded) continue;
    ++group;
    for (const Segment& s : CutIntoSegments(fence.posts, soil)) {
      grouped.segments.push_back(s);
      grouped.groupOf.push_back(group);
    }
  }
  return grouped;
}

std::vector<GroundConductor> WithFloatingPosts(const std::vector<GroundConductor>& bonded,
                                               const std::vector<FenceRequest>& fences) {
  std::vector<GroundConductor> all = bonded;
  for (const FenceRequest& fence : fences)
    if (!fence.bonded) all.insert(all.end(), fence.posts.begin(), fence.posts.end());
  return all;
}

// The largest touch voltage 1 m from a fence, and with the rock's extent the
// largest off it: the largest of all where it lies off the rock, else sought apart.
template <typename OnRock>
FenceResult FenceResultOf(const SurfacePotential& potential, const FenceRequest& fence,
                          Volts fencePotential, Volts gpr, bool withRockArea, OnRock onRock) {
  const MaximumTouch touch =
      FindFenceTouch(potential, fence.path, fencePotential, gpr, [](SurfacePoint) { return true; });
  FenceResult result{fence.bonded,     static_cast<int>(fence.posts.size()),
                     fencePotential,   touch,
                     onRock(touch.at), std::nullopt};
  if (!withRockArea) return result;
  const MaximumTouch off = result.maxTouchOnRock
                               ? FindFenceTouch(potential, fence.path, fencePotential, gpr,
                                                [&](SurfacePoint p) { return !onRock(p); })
                               : touch;
  if (off.touch >= 0) result.maxTouchOffRock = off;
  return result;
}

LeakageCurrents SolvedOn(const SegmentCoupling& coupling, const GroupedSegments& grouped,
                         const CurrentForResistance& gridCurrentFor,
                         const AnalysisRequest& request) {
  const bool compressed = request.solver == SolverChoice::kCompressed ||
                          (request.solver == SolverChoice::kBySize &&
                           static_cast<int>(grouped.segments.size()) >= kCompressedFromSegments);
  if (!compressed)
    return SolveLeakageCurrents(CouplingMatrix(coupling), gridCurrentFor, grouped.groupOf,
                                request.mostIterations);
  const CompressedCoupling matrix(coupling, grouped.segments);
  const CouplingProduct product{
      [&matrix](const Eigen::VectorXd& x, Eigen::VectorXd& q) { matrix.Multiply(x, q); },
      matrix.Diagonal()};
  return SolveLeakageCurrents(product, gridCurrentFor, grouped.groupOf, request.mostIterations);
}

// Stage `index` of the four begins.
void ReportStage(const AnalysisRequest& request, const char* stage, int index) {
  if (request.progress) request.progress(stage, index / 4.0);
}

}  // namespace

double SurfaceSamplesFor(const std::vector<GroundConductor>& conductors) {
  return SurfaceSamplesOver(ConductorBounds(conductors));
}

double SurfaceSamplesOver(const SurfaceRectangle& conductorExtent) {
  return SampleCount(Widened(conductorExtent, kStepMargin), kSampleSpacing);
}

GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const LayeredEarth& soil, Amperes gridCurrent,
                                   const AnalysisRequest& request) {
  return AnalyseGrounding(conductors, CutIntoSegments(conductors, soil), soil, gridCurrent,
                          request);
}

GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const std::vector<Segment>& segments, const LayeredEarth& soil,
                                   Amperes gridCurrent, const AnalysisRequest& request) {
  return AnalyseGrounding(
      conductors, segments, soil, [gridCurrent](Ohms) { return gridCurrent; }, request);
}

GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const std::vector<Segment>& segments, const LayeredEarth& soil,
                                   const CurrentForResistance& gridCurrentFor,
                                   const AnalysisRequest& request) {
  const SurfaceRectangle bounds = ConductorBounds(conductors);
  const SurfaceRectangle stepArea = StepArea(WithFloatingPosts(conductors, request.fences));
  const std::vector<SurfacePoint> touchArea =
      request.touchArea.empty() ? Corners(bounds) : request.touchArea;
  const GroupedSegments grouped = WithFloatingPosts(segments, request.fences, soil);
  ReportStage(request, "coupling", 0);
  const SegmentCoupling coupling(soil, grouped.segments,
                                 Reach(stepArea, {request.points, touchArea}));
  ReportStage(request, "solve", 1);
  const LeakageCurrents leakage = SolvedOn(coupling, grouped, gridCurrentFor, request);
  const SurfacePotential potential(coupling, leakage.currents);

  GroundingAnalysis analysis{};
  analysis.resistance = leakage.resistance;
  analysis.gpr = leakage.gpr;
  analysis.segments = static_cast<int>(grouped.segments.size());
  analysis.iterations = leakage.iterations;
  analysis.converged = leakage.converged;
  if (!leakage.converged) return analysis;
  ReportStage(request, "surface", 2);
  analysis.surface = SampleSurface(potential, stepArea, kSampleSpacing);
  for (Volts& v : analysis.surface.potential) v = AtMostGpr(v, leakage.gpr);
  ReportStage(request, "maxima", 3);
  const MaximumTouch touch = FindMaximumTouch(potential, analysis.surface, touchArea, leakage.gpr);
  analysis.maxTouch = touch.touch;
  analysis.maxTouchAt = touch.at;
  const MaximumStep step = FindMaximumStep(potential, analysis.surface);
  analysis.maxStep = step.step;
  analysis.maxStepFrom = step.from;
  analysis.maxStepTo = step.to;
  const std::vector<SurfacePoint>& rock = request.rockArea;
  auto onRock = [&](SurfacePoint p) { return rock.empty() || InsidePolygon(rock, p); };
  for (const SurfacePoint& p : request.points) {
    const Volts v = AtMostGpr(potential.At(p), leakage.gpr);
    analysis.points.push_back({p, v, leakage.gpr - v, onRock(p)});
  }
  analysis.touchArea = touchArea;
  analysis.rockArea = rock;
  analysis.maxTouchOnRock = onRock(touch.at);
  analysis.maxStepOnRock = onRock(step.from) && onRock(step.to);
  if (!rock.empty()) FindMaximaOffRock(potential, touch, step, leakage.gpr, onRock, analysis);
  size_t floating = 0;
  for (const FenceRequest& fence : request.fences) {
    const Volts fencePotential =
        fence.bonded ? leakage.gpr : leakage.floatingPotentials[floating++];
    analysis.fences.push_back(
        FenceResultOf(potential, fence, fencePotential, leakage.gpr, !rock.empty(), onRock));
  }
  return analysis;
}
