// Joined pieces found among the pairs that may join (NearbyPairs) and a
// union-find over the pairs that touch.
#include "Bonding.h"

#include <algorithm>
#include <numeric>

#include "ClosestApproach.h"
#include "NearbyPairs.h"

namespace {

int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

bool Touch(const GroundConductor& a, const GroundConductor& b) {
  const Metres axes =
      ClosestApproachOf(VectorOf(a.from), VectorOf(a.to), VectorOf(b.from), VectorOf(b.to))
          .distance;
  return Joined(axes, a.diameter / 2, b.diameter / 2);
}

}  // namespace

int FirstUnbondedPiece(const std::vector<GroundConductor>& conductors) {
  const int count = static_cast<int>(conductors.size());
  std::vector<int> parent(count);
  std::iota(parent.begin(), parent.end(), 0);
  ForEachNearbyPair(conductors, [&](int i, int j) {
    if (Touch(conductors[i], conductors[j])) parent[Root(parent, i)] = Root(parent, j);
  });
  std::vector<int> size(count, 0);
  for (int i = 0; i < count; ++i) ++size[Root(parent, i)];
  const int largest = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
  for (int i = 0; i < count; ++i)
    if (Root(parent, i) != largest) return i;
  return -1;
}

std::string UnbondedPieceProblem(const GroundingDesign& design) {
  const int stray = FirstUnbondedPiece(design.conductors);
  if (stray < 0) return "";
  return design.conductorPaths[stray] + ": touches none of the other conductors";
}
