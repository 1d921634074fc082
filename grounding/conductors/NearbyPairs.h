// The pairs of conductors that may join, without trying every pair: the
// conductors' boxes (widened by their radii, or by a multiple of them to find
// the pairs that come within that reach) sorted by their west edges and
// swept along x, each paired with the later ones whose west edge lies within
// its east edge and whose boxes overlap across y too. The time grows with the
// conductors and the pairs whose boxes overlap along x, not with every pair.
#pragma once
#include <cstddef>
#include <vector>

#include "GroundConductor.h"

// A conductor's box across the surface, widened by `radii` times its radius.
struct ConductorBox {
  int index;
  Metres west, south, east, north;
};

// The boxes sorted by their west edges, then by the conductors' order.
std::vector<ConductorBox> BoxesInSweepOrder(const std::vector<GroundConductor>& conductors,
                                            double radii = 1);

// visit(i, j) for every pair whose boxes overlap, i before j in the sweep:
// every pair that can join, each once; with `radii` 2, every pair whose axes
// come within the thicker one's diameter.
template <typename Visit>
void ForEachNearbyPair(const std::vector<GroundConductor>& conductors, Visit visit,
                       double radii = 1) {
  const std::vector<ConductorBox> boxes = BoxesInSweepOrder(conductors, radii);
  for (std::size_t k = 0; k < boxes.size(); ++k)
    for (std::size_t m = k + 1; m < boxes.size() && boxes[m].west <= boxes[k].east; ++m)
      if (boxes[m].south <= boxes[k].north && boxes[k].south <= boxes[m].north)
        visit(boxes[k].index, boxes[m].index);
}
