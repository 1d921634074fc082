// The sweep finds every pair whose boxes overlap, each once, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "NearbyPairs.h"

namespace {

std::vector<std::pair<int, int>> SortedPairs(const std::vector<GroundConductor>& conductors) {
  std::vector<std::pair<int, int>> pairs;
  ForEachNearbyPair(conductors, [&](int i, int j) { pairs.push_back(std::minmax(i, j)); });
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

TEST(NearbyPairs, PairsWhoseBoxesOverlapAcrossXAndY) {
  const std::vector<GroundConductor> conductors = {
      {{0, 0, 0.5}, {10, 0, 0.5}, 0.01},        // 0: along x
      {{0, 5, 0.5}, {10, 5, 0.5}, 0.01},        // 1: along x, 5 m north: no box in common with 0
      {{4, -1, 0.5}, {4, 6, 0.5}, 0.01},        // 2: crosses 0 and 1
      {{10.009, 0, 0.5}, {12, 0, 0.5}, 0.01},   // 3: 9 mm beyond 0's end: the boxes overlap
      {{10, 5.02, 0.5}, {10, 5.02, 3}, 0.012},  // 4: a rod 20 mm off 1's end: boxes apart
      {{20, 0, 0.5}, {20, 0, 3}, 0.016},        // 5: a rod alone
  };
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {0, 3}, {1, 2}};
  EXPECT_EQ(SortedPairs(conductors), expected);
}

TEST(NearbyPairs, SweepOrderIsByWestEdgeThenIndex) {
  const std::vector<GroundConductor> conductors = {{{5, 0, 0.5}, {6, 0, 0.5}, 0.01},
                                                   {{0, 0, 0.5}, {9, 0, 0.5}, 0.01},
                                                   {{0, 0, 0.5}, {0, 0, 3}, 0.01}};
  std::vector<int> order;
  for (const ConductorBox& box : BoxesInSweepOrder(conductors)) order.push_back(box.index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
}

}  // namespace
