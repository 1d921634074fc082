// Sheets as crews and spreadsheets make them: units in the header, the
// names people use, quoted cells, columns not read, padding, a title, a
// digitised curve and a likely unit slip; and the pieces that read them.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "MathConstants.h"
#include "ReadTable.h"
#include "ReadingsTable.h"
#include "ReadingsTableColumns.h"
#include "ReadingsTableText.h"
#include "ReadingsTableUnits.h"

namespace {

TEST(ReadingsTableForms, ASpreadsheetExportReadsAsItsPlainForm) {
  const ReadingsTable plain = Read("station,ab2,mn2,rhoa\nN1,3.048,0.3048,30.48\n");
  const ReadingsTable exported = Read(
      "\xEF\xBB\xBF\"VES survey, Farm X\",,,,\r\n"
      "# crew B\r\n"
      "Station,AB/2 (ft),MN/2 [ft],\"rho_a (ohm-ft)\",Notes,\r\n"
      "\"North, line 1\",10,1,100,\"said \"\"wet\"\"\",\r\n");
  ASSERT_EQ(exported.readings.size(), 1u);
  EXPECT_EQ(exported.title, "VES survey, Farm X");
  EXPECT_EQ(exported.array, ElectrodeArray::Schlumberger);
  EXPECT_EQ(exported.soundings[0].station, "North, line 1");
  EXPECT_EQ(exported.readings[0].line, 4u);
  EXPECT_EQ(exported.LayoutOf(exported.readings[0]).geometricFactor,
            plain.LayoutOf(plain.readings[0]).geometricFactor);
  EXPECT_EQ(exported.readings[0].apparentResistivity, plain.readings[0].apparentResistivity);
  EXPECT_EQ(exported.notices, std::vector<std::string>{"columns not read: 'Notes'"});
  EXPECT_EQ(plain.title, "");
  EXPECT_TRUE(plain.notices.empty());
}

TEST(ReadingsTableForms, UnitsInTheHeaderOverrideTheChosenUnit) {
  ReadingsOptions feet;
  feet.unit = LengthUnit::Feet;
  struct Case {
    const char* text;
    double k, rhoa;
  } cases[] = {
      {"a (m),r\n10,1.5\n", 2 * kPi * 10, 2 * kPi * 10 * 1.5},
      {"a [cm],r (kohm)\n1000,0.0015\n", 2 * kPi * 10, 2 * kPi * 10 * 1.5},
      {"spacing (mm),resistance (mohm)\n10000,1500\n", 2 * kPi * 10, 2 * kPi * 10 * 1.5},
      {"a (in),voltage (mV),current (mA)\n120,300,200\n", 2 * kPi * 3.048,
       2 * kPi * 3.048 * (0.3 / 0.2)},
      {"a,apparent resistivity (Ω·m)\n10,50\n", 2 * kPi * 3.048, 50},
      {"a,RHOA (OHM-CM)\n10,5000\n", 2 * kPi * 3.048, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ReadingsTable table = Read(c.text, feet);
    ASSERT_EQ(table.readings.size(), 1u);
    EXPECT_NEAR(table.LayoutOf(table.readings[0]).geometricFactor, c.k, c.k * 1e-15);
    EXPECT_NEAR(table.readings[0].apparentResistivity, c.rhoa, c.rhoa * 1e-15);
  }
}

// Headers as field crews write them read as the plain names and units do.
TEST(ReadingsTableForms, CrewsHeadersReadAsThePlainForm) {
  struct Case {
    const char* crews;
    const char* plain;
  } cases[] = {
      {"Traverse,Spacing (feet),Probe depth (in),Resistance (Ohms)\nT1,10,6,1.5\n",
       "station,a (ft),b (in),r (ohm)\nT1,10,6,1.5\n"},
      {"Line,a (metres),Pin depth (inches),Rho (ohm-ft)\nL2,3,4,300\n",
       "station,a (m),b (in),rhoa (ohm-ft)\nL2,3,4,300\n"},
      {"Sounding,a (foot),Depth (meters),Resistivity (ohm-m)\nV1,10,0.1,50\n",
       "station,a (ft),b (m),rhoa (ohm-m)\nV1,10,0.1,50\n"},
      {"a (meters),apparent resistivity (ohms-m)\n10,50\n", "a,rhoa\n10,50\n"},
      {"a,R (ohms)\n10,1.5\n", "a,r\n10,1.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crews);
    const ReadingsTable crews = Read(c.crews), plain = Read(c.plain);
    ASSERT_EQ(crews.readings.size(), 1u);
    ASSERT_EQ(plain.readings.size(), 1u);
    EXPECT_TRUE(crews.notices.empty());
    EXPECT_EQ(crews.soundings[0].station, plain.soundings[0].station);
    EXPECT_EQ(crews.LayoutOf(crews.readings[0]).geometricFactor,
              plain.LayoutOf(plain.readings[0]).geometricFactor);
    EXPECT_EQ(crews.readings[0].apparentResistivity, plain.readings[0].apparentResistivity);
  }
}

TEST(ReadingsTableForms, ADigitisedCurveIsTheIdealSchlumbergerSounding) {
  const ReadingsTable table = Read("# digitised\nAB/2,rho_a\n1,100\n3,80\n");
  ASSERT_EQ(table.readings.size(), 2u);
  EXPECT_EQ(table.array, ElectrodeArray::Schlumberger);
  const Reading& reading = table.readings[1];
  const ReadingLayout& layout = table.LayoutOf(reading);
  EXPECT_TRUE(layout.electrodes.idealLimit);
  EXPECT_EQ(layout.electrodes.xA, -3);
  EXPECT_EQ(layout.electrodes.xB, 3);
  EXPECT_EQ(layout.spacing, 3);
  EXPECT_TRUE(std::isnan(layout.geometricFactor));
  EXPECT_EQ(reading.apparentResistivity, 80);
  ReadingsOptions geometryOnly;
  geometryOnly.measurementsRequired = false;
  const ReadingsTable ideal = Read("ab2\n10\n", geometryOnly);
  EXPECT_TRUE(ideal.LayoutOf(ideal.readings[0]).electrodes.idealLimit);
}

TEST(ReadingsTableForms, TitlesAreTheLinesBeforeTheHeader) {
  struct Case {
    const char* text;
    const char* title;
    size_t firstLine;
  } cases[] = {
      {"Sounding 3 at the farm\na r\n10 1\n", "Sounding 3 at the farm", 3},
      {"A sounding at the farm\n\nLine 2\na,r\n10,1\n", "A sounding at the farm", 5},
      {"Site;;;\nDate;2024-05-01;;\na;r\n10;1\n", "Site", 4},
      {"a,r\n10,1\n", "", 2},
      // A title of column names just above the header.
      {"Traverse A\na r\n10 1\n", "Traverse A", 3},
      {"Station A\n\nstation,a,r\nS1,10,1\n", "Station A", 4},
      // Readings of a station called "A", below a header: a reading.
      {"station,a,r\nA,10,1\n", "", 2},
  };
  for (const Case& c : cases) {
    const ReadingsTable table = Read(c.text);
    EXPECT_EQ(table.title, c.title) << c.text;
    EXPECT_EQ(table.readings.at(0).line, c.firstLine) << c.text;
  }
}

TEST(ReadingsTableForms, ALikelyUnitSlipIsNoticedButRead) {
  // 2 pi 10 m * 0.01 V / 100 A = 0.0063 ohm-m: the current was surely in mA.
  const ReadingsTable slipped = Read("a,V,I\n10,0.01,100\n20,0.01,100\n");
  EXPECT_EQ(slipped.readings[0].apparentResistivity, 2 * kPi * 10 * (0.01 / 100));
  EXPECT_EQ(slipped.notices,
            std::vector<std::string>{
                "every apparent resistivity is below 1 ohm-m, which soils rarely give: if column "
                "'I' is in mA, write its header as 'I (mA)'"});
  const ReadingsTable byResistance = Read("a,r\n10,0.001\n");
  ASSERT_EQ(byResistance.notices.size(), 1u);
  EXPECT_NE(byResistance.notices[0].find("write its header as 'r (kohm)'"), std::string::npos);
  for (const char* fine : {"a,v,i (mA)\n10,0.01,100\n", "a,v,i\n10,0.01,100\n1,1,1\n",
                           "a,rhoa\n10,0.5\n"}) {
    EXPECT_TRUE(Read(fine).notices.empty()) << fine;
  }
}

TEST(ReadingsTableForms, UnitSpellings) {
  struct Case {
    const char* unit;
    Quantity quantity;
    bool known;
    double multiplier, divisor;
  } cases[] = {
      {"ft", Quantity::Length, true, 0.3048, 1},
      {"FT", Quantity::Length, true, 0.3048, 1},
      {"M", Quantity::Length, true, 1, 1},
      {"mA", Quantity::Current, true, 1, 1000},
      {"ma", Quantity::Current, true, 1, 1000},
      {"MA", Quantity::Current, false, 0, 0},
      {"mV", Quantity::Voltage, true, 1, 1000},
      {"kΩ", Quantity::Resistance, true, 1000, 1},
      {"mΩ", Quantity::Resistance, true, 1, 1000},
      {"MOhm", Quantity::Resistance, false, 0, 0},
      {"\xE2\x84\xA6", Quantity::Resistance, true, 1, 1},  // the ohm sign
      {"Ω·m", Quantity::Resistivity, true, 1, 1},
      {"Ωm", Quantity::Resistivity, true, 1, 1},
      {"ohm.m", Quantity::Resistivity, true, 1, 1},
      {"Ohm m", Quantity::Resistivity, true, 1, 1},
      {"OHM-FT", Quantity::Resistivity, true, 0.3048, 1},
      {"ohm_cm", Quantity::Resistivity, true, 1, 100},
      {"ohms", Quantity::Resistance, true, 1, 1},
      {"Ohms", Quantity::Resistance, true, 1, 1},
      {"kohms", Quantity::Resistance, true, 1000, 1},
      {"MOhms", Quantity::Resistance, false, 0, 0},
      {"ohms-m", Quantity::Resistivity, true, 1, 1},
      {"ohm-meters", Quantity::Resistivity, true, 1, 1},
      {"Ohm-Metres", Quantity::Resistivity, true, 1, 1},
      {"ohm-feet", Quantity::Resistivity, true, 0.3048, 1},
      {"ohms ft", Quantity::Resistivity, true, 0.3048, 1},
      {"feet", Quantity::Length, true, 0.3048, 1},
      {"Foot", Quantity::Length, true, 0.3048, 1},
      {"meters", Quantity::Length, true, 1, 1},
      {"metres", Quantity::Length, true, 1, 1},
      {"inches", Quantity::Length, true, 0.0254, 1},
      {"feet", Quantity::Resistivity, false, 0, 0},
      {"ohms", Quantity::Length, false, 0, 0},
      {"ohm", Quantity::Length, false, 0, 0},
      {"m", Quantity::Resistivity, false, 0, 0},
      {"", Quantity::Length, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    UnitScale scale;
    ASSERT_EQ(FindUnit(c.unit, c.quantity, scale), c.known);
    if (!c.known) continue;
    EXPECT_EQ(scale.multiplier, c.multiplier);
    EXPECT_EQ(scale.divisor, c.divisor);
  }
  EXPECT_EQ(UnitNames(Quantity::Length), "m, cm, mm, ft, in");
  EXPECT_EQ(UnitNames(Quantity::Current), "A, mA");
  EXPECT_EQ(UnitNames(Quantity::None), "no unit");
  EXPECT_STREQ(QuantityName(Quantity::Length), "length");
}

TEST(ReadingsTableForms, NamesAndUnitsOfHeaderCells) {
  struct Case {
    const char* cell;
    const char* name;
    const char* unit;
  } cases[] = {
      {"a (ft)", "a", "ft"},
      {"AB/2 [m]", "AB/2", "m"},
      {"apparent resistivity(Ω·m)", "apparent resistivity", "Ω·m"},
      {"rhoa", "rhoa", ""},
      {" i ( mA ) ", "i", "mA"},
      {"(m)", "(m)", ""},
  };
  for (const Case& c : cases) {
    std::string_view name, unit;
    SplitColumnUnit(c.cell, name, unit);
    EXPECT_EQ(name, c.name) << c.cell;
    EXPECT_EQ(unit, c.unit) << c.cell;
  }
  TableColumn column;
  const std::pair<const char*, TableColumn> aliases[] = {
      {"spacing", TableColumn::A},        {"AB/2", TableColumn::Ab2},
      {"mn/2", TableColumn::Mn2},         {"Resistance", TableColumn::R},
      {"VOLTAGE", TableColumn::V},        {"current", TableColumn::I},
      {"rho_a", TableColumn::Rhoa},       {"Apparent Resistivity", TableColumn::Rhoa},
      {"RhoA", TableColumn::Rhoa},        {"Rho", TableColumn::Rhoa},
      {"resistivity", TableColumn::Rhoa}, {"Traverse", TableColumn::Station},
      {"LINE", TableColumn::Station},     {"sounding", TableColumn::Station},
      {"depth", TableColumn::B},          {"Pin depth", TableColumn::B},
      {"Probe Depth", TableColumn::B},
  };
  for (const auto& [alias, named] : aliases) {
    EXPECT_TRUE(FindTableColumn(alias, column)) << alias;
    EXPECT_EQ(column, named) << alias;
  }
  EXPECT_FALSE(FindTableColumn("notes", column));
}

TEST(ReadingsTableForms, QuotedCellsAndTheirSeparator) {
  EXPECT_EQ(DetectSeparator("a;r"), CellSeparator::Semicolon);
  EXPECT_EQ(DetectSeparator("a, r"), CellSeparator::Comma);
  EXPECT_EQ(DetectSeparator("a,r\t"), CellSeparator::Comma);
  EXPECT_EQ(DetectSeparator("\"a;b\"\tr"), CellSeparator::Tab);
  EXPECT_EQ(DetectSeparator("ab2 mn2"), CellSeparator::Whitespace);
  struct Case {
    const char* line;
    CellSeparator separator;
    size_t fault;
    std::vector<std::string> cells;
  } cases[] = {
      {" 1 ; ;2", CellSeparator::Semicolon, 0, {"1", "", "2"}},
      {" 1  2 ", CellSeparator::Whitespace, 0, {"1", "2"}},
      {"", CellSeparator::Comma, 0, {""}},
      {"\"N, 1\",\"a \"\"b\"\"\"", CellSeparator::Comma, 0, {"N, 1", "a \"b\""}},
      {" \"x y\"  2", CellSeparator::Whitespace, 0, {"x y", "2"}},
      {"\"\",1 ", CellSeparator::Comma, 0, {"", "1"}},
      {"1,\"2", CellSeparator::Comma, 2, {}},
      {"\"1\"2,3", CellSeparator::Comma, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> cells;
    std::deque<std::string> unquoted;
    EXPECT_EQ(SplitCells(c.line, c.separator, cells, unquoted), c.fault) << c.line;
    if (c.fault == 0) {
      EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.end()), c.cells);
    }
  }
}

}  // namespace
