// How the grid current was found from the fault current 3I0, IG = Df Sf 3I0
// (IEEE Std 80-2013, 15.9 and eq. 64): the decrement and split factors, and
// with return paths the currents of the split.
#pragma once
#include <vector>

#include "CurrentSplit.h"
#include "GroundingDesign.h"

struct FaultCurrentFigures {
  Amperes faultCurrent;  // 3I0
  double splitFactor;    // Sf
  double decrementFactor;
  Amperes gridCurrent;  // IG, which the analyses used
  // With return paths: the paths, the grid's resistance beside which they
  // split the fault current, and the split.
  std::vector<ReturnPath> paths;
  Ohms gridResistance;
  CurrentSplit split;
};

// For a fault that gives the fault current, beside a grid of this resistance.
FaultCurrentFigures FaultCurrentFiguresOf(const Fault& fault, Ohms gridResistance);
