// The numerical analysis of a grounding system: the conductors, all bonded,
// cut into segments that each leak a uniform current in a layered soil (a
// method of moments), the resistance and ground potential rise, and the touch
// and step voltages on the surface.
#pragma once
#include <vector>

#include "ElectricUnits.h"
#include "GroundConductor.h"
#include "LayeredEarth.h"
#include "Segments.h"
#include "SurfacePotential.h"

struct AnalysisRequest {
  std::vector<SurfacePoint> points;     // report potential and touch voltage at these
  std::vector<SurfacePoint> touchArea;  // polygon; empty: the rectangle bounding the conductors
};

struct PointResult {
  SurfacePoint at;
  Volts potential;
  Volts touch;  // gpr - potential
};

struct GroundingAnalysis {
  Ohms resistance;
  Volts gpr;
  int segments;
  Volts maxTouch;
  SurfacePoint maxTouchAt;
  Volts maxStep;
  SurfacePoint maxStepFrom;
  SurfacePoint maxStepTo;
  std::vector<PointResult> points;
  // Over the rectangle bounding the conductors widened by 3 m, every 0.5 m or a little less.
  SurfaceSamples surface;
  std::vector<SurfacePoint> touchArea;  // the polygon the maximum touch voltage was sought in
};

// The most segments an analysis may use: the dense system grows as its square.
extern const int kMaxSegments;

// The most samples of the surface an analysis may take, and how many it
// takes for these conductors (in floating point, which no extent overflows),
// for refusing a design too large before anything is computed.
extern const int kMaxSurfaceSamples;
double SurfaceSamplesFor(const std::vector<GroundConductor>& conductors);

// The conductors (bonded, at least one) in the soil (1 to 5 layers) carrying
// gridCurrent into the soil, cut into segments by CutIntoSegments.
GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const LayeredEarth& soil, Amperes gridCurrent,
                                   const AnalysisRequest& request);

// The same on segments already cut from the conductors in this soil (by
// CutIntoSegments, perhaps subdivided), which a caller that has checked their
// count need not cut again.
GroundingAnalysis AnalyseGrounding(const std::vector<GroundConductor>& conductors,
                                   const std::vector<Segment>& segments, const LayeredEarth& soil,
                                   Amperes gridCurrent, const AnalysisRequest& request);
