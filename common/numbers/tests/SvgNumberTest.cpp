// Numbers in SVG text: exact rounding to a fixed number of decimals, and the
// short forms for coordinates and table entries.
#include <gtest/gtest.h>

#include <limits>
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

TEST(SvgNumber, SignificantDigitsKeepWholeIntegerParts) {
  const NumberCase cases[] = {
      {180, "180"}, {35, "35"}, {2.4, "2.4"}, {0.012345, "0.0123"}, {0.001, "0.001"},
      {9.9996, "10"}, {99.96, "100"}, {999.6, "1000"}, {12345.6, "12346"}, {590.5511811, "591"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const NumberCase& c : cases) {
    std::string text;
    AppendSignificant(c.value, 3, text);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

}  // namespace
