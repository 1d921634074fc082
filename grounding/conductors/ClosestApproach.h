// Where two straight pieces come closest, and the one rule for when two
// conductors join: where their axes come within the sum of their radii (their
// surfaces touch), as a rod's top or a conductor's end on another conductor,
// or two conductors crossing.
#pragma once

#include "GroundConductor.h"
#include "Vector3.h"

// The closest points of two pieces as the fractions along each, and the
// distance between them.
struct ClosestApproach {
  double alongA;
  double alongB;
  Metres distance;
};

// The closest approach of a0 -> a1 and b0 -> b1, either of which may be a
// point (its ends the same), after Ericson, Real-Time Collision Detection
// (2005), section 5.1.9, each fraction clamped to its piece.
//   (0,0,1)-(10,0,1) and (5,-5,1)-(5,5,1) -> 0.5, 0.5, 0 (they cross)
//   (0,0,1)-(10,0,1) and (12,0,1)-(20,0,1) -> 1, 0, 2
//   (0,0,1)-(10,0,1) and the point (4,3,1) -> 0.4, 0, 3
ClosestApproach ClosestApproachOf(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1);

// Whether conductors of these radii join where their axes come this close.
inline bool Joined(Metres axisDistance, Metres radiusA, Metres radiusB) {
  return axisDistance <= radiusA + radiusB;
}
