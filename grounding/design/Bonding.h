// Whether every piece of a design is joined to the others, by the rule of
// ClosestApproach.h: a rod's top or a conductor's end lying on another
// conductor joins the two, and so do two conductors that cross, wherever
// their axes come within the sum of their radii.
#pragma once
#include <string>
#include <vector>

#include "GroundConductor.h"
#include "GroundingDesign.h"

// The index of the first piece outside the largest group of joined pieces,
// or -1 when all are joined (a design of one piece is).
//   a grid and a rod standing 1 m off it -> the rod's index
int FirstUnbondedPiece(const std::vector<GroundConductor>& conductors);

// "" when every piece of the design is joined to the others, else the first
// stray piece named by its path:
//   "rods[3]: touches none of the other conductors"
std::string UnbondedPieceProblem(const GroundingDesign& design);
