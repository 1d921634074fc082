// Numbers in SVG text: exact rounding to a fixed number of decimals, and the
// short form for coordinates.
#include <gtest/gtest.h>

#include <string>

#include "SvgNumber.h"

namespace {

struct NumberCase {
  double value;
  std::string text;
};

TEST(SvgNumber, FixedRoundsTheExactBinaryValue) {
  const NumberCase cases[] = {
      {1.5, "1.50"}, {0.125, "0.12"}, {0.375, "0.38"},  // exact ties go to even
      {1.005, "1.00"},                                  // 1.005 is 1.00499999...
      {2.675, "2.67"}, {1234.5678, "1234.57"}, {0, "0.00"},
  };
  for (const NumberCase& c : cases) {
    std::string text;
    AppendFixed(c.value, 2, text);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(SvgNumber, CoordinatesDropTrailingZeros) {
  const NumberCase cases[] = {
      {80, "80"}, {312.5, "312.5"}, {3.14159, "3.14"}, {99.999, "100"}, {0.004, "0"}};
  for (const NumberCase& c : cases) {
    std::string text;
    AppendCoordinate(c.value, text);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

}  // namespace
