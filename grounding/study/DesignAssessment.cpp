#include "DesignAssessment.h"

#include "AnalysisSize.h"
#include "Bonding.h"
#include "DesignIeee80.h"
#include "FencePosts.h"

std::string ProblemBeforeAnalysis(const GroundingDesign& design, std::vector<Segment>& segments,
                                  SolverChoice solver) {
  double pieces = static_cast<double>(design.conductors.size());
  for (const Fence& fence : design.fences) pieces += FencePostCount(fence);
  std::string tooLarge = TooLargeForAnalysis({pieces, 0, 0}, solver);
  if (!tooLarge.empty()) return tooLarge;
  const AnalysisSize size = SizeOf(PiecesWithPosts(design).conductors);
  tooLarge = TooLargeForAnalysis(size, solver);
  if (!tooLarge.empty()) return tooLarge;
  segments = CutIntoSegments(BondedConductors(design), *design.soil);
  size_t cut = segments.size();
  for (const Fence& fence : design.fences)
    if (!fence.bonded) cut += CutIntoSegments(FencePosts(fence), *design.soil).size();
  tooLarge = TooLargeOnceCut(cut, size.surfaceSamples, solver);
  if (!tooLarge.empty()) return tooLarge;
  return BondingProblem(design);
}

GroundingResults AssessDesign(
    const GroundingDesign& design, const std::vector<Segment>& segments, int mostIterations,
    SolverChoice solver, const std::function<void(const char* stage, double shareDone)>& progress) {
  GroundingResults results;
  const LayeredEarth& soil = *design.soil;
  const Fault& fault = design.fault;
  results.limits = ShockLimitsOf(soil.resistivity[0], design.surfaceLayer, design.fault.duration);
  if (!design.surfaceLayerArea.empty())
    results.bareSoil = ShockLimitsOf(soil.resistivity[0], std::nullopt, design.fault.duration);
  results.decrementFactor = DecrementFactorOf(design.fault);
  // The grid current may depend on the grid's resistance (its share of the
  // fault current beside the return paths): the numerical analysis finds the
  // resistance and takes the current that goes with it, which the IEEE 80
  // equations take too.
  results.numerical = AnalyseGrounding(
      BondedConductors(design), segments, soil,
      [&fault](Ohms resistance) { return EffectiveGridCurrent(fault, resistance); },
      {design.points, design.touchArea, design.surfaceLayerArea, mostIterations,
       FenceRequests(design), solver, progress});
  const Ohms resistance = results.numerical.resistance;
  results.gridCurrent = EffectiveGridCurrent(fault, resistance);
  results.ieee80 = AssessDesignWithIeee80(design, results.gridCurrent);
  if (fault.faultCurrent) results.faultCurrent = FaultCurrentFiguresOf(fault, resistance);
  results.conductorSizes =
      SizeConductors(design.conductorKinds, ConductorCurrent(design.fault), design.fault.duration);
  if (results.numerical.converged)
    results.places = ShockPlacesOf(results.numerical, {results.limits, results.bareSoil});
  return results;
}
