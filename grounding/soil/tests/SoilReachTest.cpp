// The soils refused for a half-space too resistive for the filter: the
// header's examples, the limit itself, and a deeper layer that is the one
// to blame.
#include <gtest/gtest.h>

#include <string>

#include "SoilReach.h"

namespace {

TEST(SoilReach, AHalfSpaceFarMoreResistiveThanALayerAboveIsRefused) {
  const std::pair<LayeredEarth, std::string> cases[] = {
      {{{1, 1e5}, {2}},
       "the half-space, 100000 ohm-m, is 100000 times as resistive as layer 1 above it; the "
       "analysis computes up to 10000 times"},
      {{{1, 1e4}, {2}}, ""},
      {{{1e9, 1e-3}, {2}}, ""},
      {{{100}, {}}, ""},
      {{{300, 0.005, 100}, {1, 2}},
       "the half-space, 100 ohm-m, is 20000 times as resistive as layer 2 above it; the analysis "
       "computes up to 10000 times"},
  };
  for (const auto& [soil, reason] : cases) EXPECT_EQ(SoilBeyondReach(soil), reason);
}

}  // namespace
