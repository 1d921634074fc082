// The metric and imperial forms of lengths and resistivities, as worked in
// their header.
#include <gtest/gtest.h>

#include "Units.h"

namespace {

TEST(Units, WorkedConversions) {
  EXPECT_EQ(MetresFromFeet(100), 30.48);
  EXPECT_EQ(FeetFromMetres(30.48), 100);
  EXPECT_EQ(OhmFeetFromOhmMetres(30.48), 100);
  EXPECT_EQ(OhmMetresFromOhmFeet(100), 30.48);
  static_assert(MetresFromFeet(1) == kMetresPerFoot);
}

}  // namespace
