// Tables that are refused: each kind of fault with the line, the column and
// the message it is reported with, and nothing read.
#include <gtest/gtest.h>

#include <string>

#include "ReadingsTable.h"

namespace {

struct Refusal {
  const char* text;
  size_t line;
  size_t column;
  const char* columnName;
  const char* message;
};

void ExpectRefusals(const Refusal* refusals, size_t count, const ReadingsOptions& options) {
  for (size_t i = 0; i < count; ++i) {
    const Refusal& r = refusals[i];
    ReadingsTable table;
    ReadingsError error;
    EXPECT_FALSE(ReadReadingsTable(r.text, options, table, error)) << r.text;
    EXPECT_EQ(error.line, r.line) << r.text;
    EXPECT_EQ(error.column, r.column) << r.text;
    EXPECT_EQ(error.columnName, r.columnName) << r.text;
    EXPECT_EQ(error.message, r.message) << r.text;
    EXPECT_TRUE(table.readings.empty() && table.soundings.empty()) << r.text;
  }
}

template <size_t count>
void ExpectRefusals(const Refusal (&refusals)[count], const ReadingsOptions& options = {}) {
  ExpectRefusals(refusals, count, options);
}

TEST(ReadingsTableErrors, TheFileAndItsHeader) {
  const Refusal refusals[] = {
      {"", 0, 0, "", "no header line: the file holds only blank lines and comments"},
      {"# only\n\n  \n", 0, 0, "", "no header line: the file holds only blank lines and comments"},
      {"# sheet\na,r\n\n# none\n", 2, 0, "", "no readings after the header"},
      {"a,r,A\n", 1, 3, "A", "a second column of this name"},
      {"r\n1\n", 1, 0, "", "no geometry columns: a; a and n; ab2 and mn2; or xa, xb, xm and xn"},
      {"a n r\n", 1, 2, "n",
       "the array is ambiguous: a and n fit dipole-dipole, pole-dipole and wenner-schlumberger"},
      {"ab2,a,r\n", 1, 2, "a", "not a column of the schlumberger array (ab2, mn2)"},
      {"xa,xm,xn,r\n", 1, 0, "xb", "missing: the general array needs xa, xb, xm, xn"},
      {"a,v,r\n", 1, 3, "r", "a second measurement: one of v and i, r, or rhoa"},
      {"a,v\n", 1, 0, "i", "missing: v and i come together"},
      {"a,b\n", 1, 0, "", "no measurement columns: v and i, r, or rhoa"},
      {"a,R-value,notes\n", 1, 0, "",
       "no measurement columns: v and i, r, or rhoa (columns not read: 'R-value', 'notes')"},
  };
  ExpectRefusals(refusals);
}

TEST(ReadingsTableErrors, UnitsQuotesAndColumnsNotRead) {
  const Refusal refusals[] = {
      {"a (ohm),r\n", 1, 1, "a (ohm)", "'ohm' is not a unit of length (m, cm, mm, ft, in)"},
      {"a [yd],r\n", 1, 1, "a [yd]", "'yd' is not a unit of length (m, cm, mm, ft, in)"},
      {"a,v,i (MA)\n", 1, 3, "i (MA)", "'MA' is not a unit of current (A, mA)"},
      {"a,r (ohm-m)\n", 1, 2, "r (ohm-m)",
       "'ohm-m' is not a unit of resistance (ohm, mohm, kohm)"},
      {"station (m),a,r\n", 1, 1, "station (m)", "a column that takes no unit"},
      {"spacing,a,r\n", 1, 2, "a", "a second column of this name"},
      {"a,notes,,r\n10,dry,5,1\n", 2, 3, "", "a value in a column without a name"},
      {"a,r\n10,\"1\n", 2, 2, "", "a quoted cell must close its quote and end there"},
      {"a,r\n\"10\"x,1\n", 2, 1, "", "a quoted cell must close its quote and end there"},
      {"\"a,r\n", 1, 1, "", "a quoted cell must close its quote and end there"},
      {"\"a\",\"r\"\n", 1, 0, "", "no readings after the header"},
      {"ab2,r\n10,1\n", 1, 0, "mn2",
       "missing: without mn2 (the ideal limit MN -> 0) the readings need rhoa"},
      {"mn2,rhoa\n1,10\n", 1, 0, "ab2", "missing: the schlumberger array needs ab2, mn2"},
      {"Sounding 3\nnotes,r\n1,2\n", 1, 0, "",
       "no geometry columns: a; a and n; ab2 and mn2; or xa, xb, xm and xn"},
  };
  ExpectRefusals(refusals);
}

TEST(ReadingsTableErrors, ColumnsOfAChosenArray) {
  ReadingsOptions wenner;
  wenner.array = ElectrodeArray::WennerAlpha;
  const Refusal forWenner[] = {
      {"a,n,r\n", 1, 2, "n", "not a column of the wenner array (a)"},
      {"ab2,mn2,r\n", 1, 1, "ab2", "not a column of the wenner array (a)"},
  };
  ExpectRefusals(forWenner, wenner);
  ReadingsOptions dipole;
  dipole.array = ElectrodeArray::DipoleDipole;
  const Refusal forDipole[] = {
      {"a,r\n", 1, 0, "n", "missing: the dipole-dipole array needs a, n"},
      {"a,n,b,r\n", 1, 3, "b", "a burial depth is for the wenner array only"},
  };
  ExpectRefusals(forDipole, dipole);
}

TEST(ReadingsTableErrors, Cells) {
  const Refusal refusals[] = {
      {"a,r\n10\n", 2, 2, "r", "missing cell"},
      {"a r\n10\n", 2, 2, "r", "missing cell"},
      {"a,r\n10,\n", 2, 2, "r", "an empty cell"},
      {"a,r\n10,1,,3\n", 2, 4, "", "a cell beyond the header's 2 columns"},
      {"a,r\n10,abc\n", 2, 2, "r", "not a number: 'abc'"},
      {"a,r\n10,1.5.\n", 2, 2, "r", "not a number: '1.5.'"},
      {"a,r\n10,1,5\n", 2, 3, "",
       "a cell beyond the header's 2 columns"},  // no decimal comma with ','
      {"a;r\n10;1,5,5\n", 2, 2, "r", "not a number: '1,5,5'"},
      {"a,r\n10,0x10\n", 2, 2, "r", "not a number: '0x10'"},
      {"a,r\n10,+-1\n", 2, 2, "r", "not a number: '+-1'"},
      {"a,r\n10,nan\n", 2, 2, "r", "not a number: 'nan'"},
      {"a,r\n10,1 # ok\n", 2, 2, "r", "not a number: '1 # ok'"},
      {"a,r\n10,\x1B[2J\rX\n", 2, 2, "r", "not a number: '\\x1B[2J\\rX'"},
      {"a,r\n10,1e999999999999999999999999999999999\n", 2, 2, "r",
       "out of range: '1e999999999999999999999999999999...' (35 bytes)"},
      {"a,r\n1e999,1\n", 2, 1, "a", "out of range: '1e999'"},
      {"a,r\n1e-999,1\n", 2, 1, "a", "out of range: '1e-999'"},
      {"a,r\ninf,1\n", 2, 1, "a", "not finite: 'inf'"},
      {"a,r\n0,1\n", 2, 1, "a", "not positive: '0'"},
      {"a,r\n-2,1\n", 2, 1, "a", "not positive: '-2'"},
      {"a,b,r\n10,-0.1,1\n", 2, 2, "b", "a negative depth: '-0.1'"},
      {"station,a,r\n,10,1\n", 2, 1, "station", "an empty cell"},
      {"a,r\n10,-1\n", 2, 2, "r", "a negative resistance: '-1'"},
      {"a,r\n10,0\n", 2, 2, "r", "no resistance, so no apparent resistivity"},
      {"a,rhoa\n10,0\n", 2, 2, "rhoa", "not positive: '0'"},
      {"a,rhoa\n10,-5\n", 2, 2, "rhoa", "not positive: '-5'"},
      {"a,v,i\n10,1,0\n", 2, 3, "i", "no current"},
      {"a,v,i\n10,0,1\n", 2, 2, "v", "no potential difference, so no apparent resistivity"},
      {"a,v,i\n10,-1,2\n", 2, 2, "v", "a negative V/I"},
      {"a,v,i\n10,1,-1\n", 2, 3, "i", "a negative V/I"},
      {"a,r\t\n10,x\n", 2, 2, "r", "not a number: 'x'"},  // the first separator decides
      {"a,v,i\n10,1e300,1e-300\n", 2, 2, "v", "V/I out of range"},
      {"a,r\n1e300,1e300\n", 2, 2, "r", "apparent resistivity out of range"},
      {"a,rhoa\n1,1.7e308\n", 2, 2, "rhoa",
       "apparent resistivity out of range"},  // infinite in ohm-ft
  };
  ExpectRefusals(refusals);
}

TEST(ReadingsTableErrors, Geometry) {
  const Refusal refusals[] = {
      {"ab2,mn2,r\n10,10,1\n", 2, 2, "mn2", "MN/2 not less than AB/2"},
      {"ab2,mn2,r\n10,20,1\n", 2, 2, "mn2", "MN/2 not less than AB/2"},
      {"xa,xb,xm,xn,r\n0,30,10,10,1\n", 2, 4, "xn", "electrodes M and N at one place"},
      {"xa,xb,xm,xn,r\n0,30,0,20,1\n", 2, 3, "xm", "electrodes A and M at one place"},
      {"xa,xb,xm,xn,r\n5,5,10,20,1\n", 2, 2, "xb", "electrodes A and B at one place"},
      {"xa,xb,xm,xn,r\n0,,10,,1\n0,20,20,,1\n", 3, 3, "xm", "electrodes B and M at one place"},
      {"xa,xb,xm,xn,r\n-1e308,0,1e308,,1\n", 2, 3, "xm", "electrodes A and M too far apart"},
      {"xa,xb,xm,xn,r\ninf,0,10,20,1\n", 2, 1, "xa", "only B and N can be remote: 'inf'"},
      {"xa,xb,xm,xn,r\n0,30,,20,1\n", 2, 3, "xm", "an empty cell"},
      {"xa,xb,xm,xn,r\n0,-inf,10,20,1\n", 2, 2, "xb",
       "a remote electrode is inf or an empty cell: '-inf'"},
      {"xa,xb,xm,xn,r\n0,30,20,10,1\n", 2, 4, "xn",
       "a negative geometric factor: M and N swapped?"},
      {"xa,xb,xm,xn,r\n0,,-5,5,1\n", 2, 4, "xn",
       "no finite geometric factor: M and N on one equipotential?"},
      {"a,r\n1e308,1\n", 2, 1, "a", "out of range: the electrodes would be too far apart"},
      {"a,r\n1e-310,1\n", 2, 1, "a", "out of range"},
      {"ab2,mn2,r\n10,5e-324,1\n", 2, 2, "mn2", "out of range"},
      {"mn2,ab2,r\n1,1e308,1\n", 2, 2, "ab2", "electrodes A and B too far apart"},
  };
  ExpectRefusals(refusals);
  ReadingsOptions dipole;
  dipole.array = ElectrodeArray::DipoleDipole;
  const Refusal forDipole[] = {
      {"a,n,r\n1,1e-20,1\n", 2, 2, "n", "electrodes A and M at one place"},
      {"a,n,r\n1e308,1,1\n", 2, 1, "a", "out of range: the electrodes would be too far apart"},
      {"a,n,r\n5e-324,1,1\n", 2, 1, "a", "out of range"},
      {"n,a,r\n1e300,1e10,1\n", 2, 1, "n", "out of range: the electrodes would be too far apart"},
  };
  ExpectRefusals(forDipole, dipole);
}

}  // namespace
