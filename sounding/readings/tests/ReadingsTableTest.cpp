// Reading tables that are right: separators, comments, line ends, units,
// the measurement columns, inferred arrays and grouping by station.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MathConstants.h"
#include "ReadTable.h"
#include "ReadingsTable.h"

namespace {

constexpr double kRemote = std::numeric_limits<double>::infinity();

TEST(ReadingsTable, EachSeparatorReadsTheSameTable) {
  const char* const texts[] = {
      "a,r\n10,1.5\n20,0.5\n",         // commas
      "A ,  R\n 10 , 1.5\n20,0.5 \n",  // spaces around cells, names in any case
      "a;r\n10;1,5\n20;0.5\n",         // a decimal comma where ';' separates
      "a\tr\n10\t1.5\n 20 \t 0.5\n",   // tabs
      "a r\n10 1.5\n  20\t\t0.5  \n",  // runs of spaces and tabs
      "a,r\n+10,1.5e0\n20,.5\n",       // other spellings of the numbers
  };
  for (const char* text : texts) {
    const ReadingsTable table = Read(text);
    ASSERT_EQ(table.readings.size(), 2u) << text;
    EXPECT_EQ(table.array, ElectrodeArray::WennerAlpha) << text;
    EXPECT_EQ(table.measurement, Measurement::Resistance) << text;
    EXPECT_EQ(table.LayoutOf(table.readings[0]).geometricFactor, 2 * kPi / 0.1) << text;
    EXPECT_EQ(table.readings[0].resistanceOhms, 1.5) << text;
    EXPECT_EQ(table.readings[0].apparentResistivity, 1.5 * 2 * kPi / 0.1) << text;
    EXPECT_EQ(table.LayoutOf(table.readings[1]).spacing, 20) << text;
    EXPECT_EQ(table.LayoutOf(table.readings[1]).electrodes.xB, 60) << text;
  }
}

TEST(ReadingsTable, LineNumbersCountCommentsBlankLinesAndTheHeader) {
  const ReadingsTable table =
      Read("\xEF\xBB\xBF# Wenner sheet\r\n\r\na,r\r\n10,1\r\n \t\r\n  # moved\r\n20,2");
  ASSERT_EQ(table.readings.size(), 2u);
  EXPECT_EQ(table.readings[0].line, 4u);
  EXPECT_EQ(table.readings[1].line, 7u);
  EXPECT_EQ(table.readings[1].resistanceOhms, 2);

  ReadingsTable failed;
  ReadingsError error;
  EXPECT_FALSE(ReadReadingsTable("\xEF\xBB\xBF# sheet\r\n\r\na,r\r\n10,1\r\n\r\n20,x\r\n", {},
                                 failed, error));
  EXPECT_EQ(error.line, 6u);
  EXPECT_EQ(error.column, 2u);
  EXPECT_EQ(error.message, "not a number: 'x'");
  EXPECT_TRUE(failed.readings.empty() && failed.soundings.empty());
}

TEST(ReadingsTable, FeetBecomeMetres) {
  ReadingsOptions feet;
  feet.unit = LengthUnit::Feet;
  const ReadingsTable table = Read("a,b,r\n100,1,2\n", feet);
  const Reading& reading = table.readings[0];
  const ReadingLayout& layout = table.LayoutOf(reading);
  EXPECT_EQ(layout.electrodes.xM, 30.48);
  EXPECT_EQ(layout.electrodes.xB, 3 * 30.48);
  EXPECT_EQ(layout.burialDepth, 0.3048);
  EXPECT_EQ(layout.spacing, 30.48);
  const double ratio = 1.0 / 100;
  const double k = 4 * kPi * 30.48 /
                   (1 + 2 / std::sqrt(1 + 4 * ratio * ratio) - 1 / std::sqrt(1 + ratio * ratio));
  EXPECT_NEAR(layout.geometricFactor, k, k * 1e-15);
  EXPECT_NEAR(reading.apparentResistivity, 2 * k, k * 2e-15);

  const ReadingsTable general = Read("xa,xb,xm,xn,rhoa\n0,,10,inf,50\n", feet);
  EXPECT_EQ(general.LayoutOf(general.readings[0]).electrodes.xM, 3.048);
  EXPECT_EQ(general.LayoutOf(general.readings[0]).electrodes.xB, kRemote);
  EXPECT_EQ(general.readings[0].apparentResistivity, 50);  // apparent resistivities stay in ohm-m
}

TEST(ReadingsTable, MeasurementColumns) {
  const ReadingsTable volts = Read("a,v,i\n10,-0.3,-0.2\n");
  EXPECT_EQ(volts.measurement, Measurement::VoltsAndAmperes);
  EXPECT_EQ(volts.readings[0].resistanceOhms, -0.3 / -0.2);
  EXPECT_EQ(volts.readings[0].apparentResistivity, (2 * kPi / 0.1) * (0.3 / 0.2));

  const ReadingsTable rho = Read("ab2 mn2 rhoa\n10 1 50\n");
  EXPECT_EQ(rho.measurement, Measurement::ApparentResistivity);
  EXPECT_EQ(rho.readings[0].resistanceOhms, 0);
  EXPECT_EQ(rho.readings[0].apparentResistivity, 50);
  EXPECT_DOUBLE_EQ(rho.LayoutOf(rho.readings[0]).geometricFactor, 49.5 * kPi);

  ReadingsOptions geometryOnly;
  geometryOnly.measurementsRequired = false;
  const ReadingsTable bare = Read("ab2,mn2\n10,1\n20,1\n", geometryOnly);
  EXPECT_EQ(bare.measurement, Measurement::None);
  EXPECT_EQ(bare.readings[1].apparentResistivity, 0);
  EXPECT_EQ(bare.LayoutOf(bare.readings[1]).spacing, 20);
  // Measurements that are there are still checked.
  ReadingsTable table;
  ReadingsError error;
  EXPECT_FALSE(ReadReadingsTable("ab2,mn2,r\n10,1,0\n", geometryOnly, table, error));
}

TEST(ReadingsTable, ArraysInferredOrChosen) {
  struct Case {
    const char* text;
    std::optional<ElectrodeArray> chosen;
    ElectrodeArray expected;
    double geometricFactor;
  };
  const Case cases[] = {
      {"a,r\n2,1\n", {}, ElectrodeArray::WennerAlpha, 4 * kPi},
      {"a,b,r\n2,0,1\n", {}, ElectrodeArray::WennerAlpha, 4 * kPi},
      {"AB2,MN2,r\n2,1,1\n", {}, ElectrodeArray::Schlumberger, 1.5 * kPi},
      {"xa,xb,xm,xn,r\n0,6,2,4,1\n", {}, ElectrodeArray::General, 4 * kPi},
      {"a,r\n2,1\n", ElectrodeArray::WennerBeta, ElectrodeArray::WennerBeta, 12 * kPi},
      {"a,r\n2,1\n", ElectrodeArray::WennerGamma, ElectrodeArray::WennerGamma, 6 * kPi},
      {"a,r\n2,1\n", ElectrodeArray::PolePole, ElectrodeArray::PolePole, 4 * kPi},
      {"a,n,r\n2,3,1\n", ElectrodeArray::DipoleDipole, ElectrodeArray::DipoleDipole, 120 * kPi},
      {"a,n,r\n2,3,1\n", ElectrodeArray::PoleDipole, ElectrodeArray::PoleDipole, 48 * kPi},
      {"a,n,r\n2,3,1\n", ElectrodeArray::WennerSchlumberger, ElectrodeArray::WennerSchlumberger,
       24 * kPi},
  };
  for (const Case& c : cases) {
    ReadingsOptions options;
    options.array = c.chosen;
    options.measurementsRequired = false;
    const ReadingsTable table = Read(c.text, options);
    EXPECT_EQ(table.array, c.expected) << c.text;
    ASSERT_EQ(table.readings.size(), 1u) << c.text;
    EXPECT_NEAR(table.LayoutOf(table.readings[0]).geometricFactor, c.geometricFactor,
                c.geometricFactor * 1e-15)
        << c.text;
  }
}

TEST(ReadingsTable, RemoteElectrodesAndPaddedRows) {
  const ReadingsTable table =
      Read("xa,xb,xm,xn,r\n0,,10,,1,,\n0,inf,10,20,1\n0,INFINITY,10,Inf,1\n");
  ASSERT_EQ(table.readings.size(), 3u);
  EXPECT_EQ(table.LayoutOf(table.readings[0]).electrodes.xB, kRemote);
  EXPECT_EQ(table.LayoutOf(table.readings[0]).electrodes.xN, kRemote);
  EXPECT_DOUBLE_EQ(table.LayoutOf(table.readings[0]).geometricFactor, 20 * kPi);
  EXPECT_DOUBLE_EQ(table.LayoutOf(table.readings[1]).geometricFactor, 40 * kPi);
  EXPECT_EQ(table.LayoutOf(table.readings[2]).electrodes.xN, kRemote);
}

TEST(ReadingsTable, SoundingsInTheOrderTheirStationsFirstAppear) {
  const ReadingsTable table = Read(
      "station,ab2,mn2,rhoa\n"
      "S2,1.5,0.5,40\n"
      "S1,1.5,0.5,42\n"
      "S2,3,0.5,38\n"
      "s1,1.5,0.5,44\n"
      "S1,3,0.5,41\n");
  ASSERT_EQ(table.soundings.size(), 3u);
  EXPECT_EQ(table.soundings[0].station, "S2");
  EXPECT_EQ(table.soundings[0].readings, (std::vector<size_t>{0, 2}));
  EXPECT_EQ(table.soundings[1].station, "S1");
  EXPECT_EQ(table.soundings[1].readings, (std::vector<size_t>{1, 4}));
  EXPECT_EQ(table.soundings[2].station, "s1");  // stations are compared as written
  EXPECT_EQ(table.soundings[2].readings, (std::vector<size_t>{3}));
  EXPECT_EQ(table.readings[4].sounding, 1u);

  const ReadingsTable single = Read("a r\n1 1\n2 1\n");
  ASSERT_EQ(single.soundings.size(), 1u);
  EXPECT_EQ(single.soundings[0].station, "");
  EXPECT_EQ(single.soundings[0].readings, (std::vector<size_t>{0, 1}));
}

// Readings taken with the same electrodes share one layout, across stations
// too; the burial depth tells layouts apart, as it changes K.
TEST(ReadingsTable, RepeatedLayoutsAreKeptOnce) {
  const ReadingsTable table = Read("a,r\n10,1\n20,2\n10,3\n");
  ASSERT_EQ(table.layouts.size(), 2u);
  EXPECT_EQ(table.readings[2].layout, 0u);
  EXPECT_EQ(table.LayoutOf(table.readings[1]).a, 20);
  EXPECT_EQ(table.readings[2].apparentResistivity, 3 * 2 * kPi * 10);

  const ReadingsTable stations = Read("station,ab2,mn2,rhoa\nS1,3,0.5,40\nS2,3,0.5,42\n");
  EXPECT_EQ(stations.layouts.size(), 1u);
  const ReadingsTable buried = Read("a,b,r\n10,0,1\n10,0.5,1\n");
  ASSERT_EQ(buried.layouts.size(), 2u);
  EXPECT_GT(buried.readings[1].apparentResistivity, buried.readings[0].apparentResistivity);
}

TEST(ReadingsTable, DescribedErrors) {
  EXPECT_EQ(DescribeReadingsError("w.txt", {7, 2, "R", "not a number: 'abc'"}),
            "w.txt:7: column 'R': not a number: 'abc'");
  EXPECT_EQ(DescribeReadingsError("w.txt", {7, 3, "", "a cell beyond the header's 2 columns"}),
            "w.txt:7: column 3: a cell beyond the header's 2 columns");
  EXPECT_EQ(DescribeReadingsError("w.txt", {3, 0, "", "no readings after the header"}),
            "w.txt:3: no readings after the header");
  EXPECT_EQ(DescribeReadingsError("w.txt", {0, 0, "", "no header line"}), "w.txt: no header line");
  EXPECT_EQ(DescribeReadingsError("w.txt", {1, 1, "a\rb", "unknown column"}),
            "w.txt:1: column 'a\\rb': unknown column");
  EXPECT_EQ(DescribeReadingsError("a\nb.csv", {0, 0, "", "no readings"}), "a\\nb.csv: no readings");
}

}  // namespace
