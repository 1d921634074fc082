#include "FaultCurrentFigures.h"

FaultCurrentFigures FaultCurrentFiguresOf(const Fault& fault, Ohms gridResistance) {
  FaultCurrentFigures f{};
  f.faultCurrent = *fault.faultCurrent;
  f.splitFactor = SplitFactorOf(fault, gridResistance);
  f.decrementFactor = DecrementFactorOf(fault);
  f.gridCurrent = EffectiveGridCurrent(fault, gridResistance);
  f.paths = fault.returnPaths;
  f.gridResistance = gridResistance;
  if (!f.paths.empty()) f.split = SplitFaultCurrent(f.paths, gridResistance, f.faultCurrent);
  return f;
}
