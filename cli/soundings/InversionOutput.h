// How the invert command writes a fitted sounding: a CSV-style report with
// comment lines, or a JSON object.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Inversion.h"
#include "JsonWriter.h"
#include "OutputText.h"
#include "ReadingsTable.h"

// The JSON fields of sounding `index` of the table (without the braces
// around them): "station" when the table has stations, then layers (each
// length in metres and feet), rms_percent, iterations, fitted (each
// reading's station and spacings, observed and calculated, whether it is
// suspect and whether it was excluded from the fit), and
// layer_counts and chosen_layers when the count was chosen automatically.
// Written through out.Json(), in pieces.
void WriteInversionJsonFields(const ReadingsTable& table, size_t index,
                              const InversionResult& result, PiecewiseOutput& out);

// A sounding that was not fitted, in the place of its result:
//   {"station":"S9","error":"survey.csv: station 'S9': 2 layers need ..."}
void WriteRefusalJson(const std::string& station, const std::string& error, JsonWriter& json);

// A readable report that still pipes into a spreadsheet; the '#' lines are
// for people (4 significant digits, the station escaped):
//   # station S1: 2 layers, RMS 1.318 %, 7 iterations
//   layer,rho_ohm_m,rho_ohm_ft,thickness_m,thickness_ft,depth_m,depth_ft
//   1,152.3,499.67,2.1,6.89,2.1,6.89
//   2,43.2,141.73,,,,
//   reading,station,a_m,a_ft,observed_ohm_m,calculated_ohm_m,suspect,excluded
//   1,S1,1,3.28,151.9,152.0,0,0
void AppendInversionReport(const ReadingsTable& table, size_t index, const InversionResult& result,
                           PiecewiseOutput& out);

// The summary table, one CSV line per sounding, columns up to the most
// layers of any sounding (a sounding with fewer leaves the rest empty):
//   station,layers,rms_percent,rho1_ohm_m,rho1_ohm_ft,h1_m,h1_ft,rho2_ohm_m,rho2_ohm_ft
//   S1,2,1.3,152.3,499.67,2.1,6.89,43.2,141.73
std::string SummaryCsvHeader(size_t mostLayers);
void AppendSummaryCsvRow(const std::string& station, const InversionResult& result,
                         size_t mostLayers, int digits, std::string& out);

// One sounding of the summary as a JSON object, the CSV's names as keys.
void WriteSummaryJson(const std::string& station, const InversionResult& result,
                      JsonWriter& json);

// The invert command's output: the reports (after the sheet's title as a '#'
// line), their JSON, or the summary table. The results are kept as they come
// in file order and written once all are in, so that nothing is written for
// a run that fails; the text is composed as it is written, never held whole.
// Numbers for programs are written in `digits` (see AppendShortest).
class InvertOutput {
 public:
  InvertOutput(const ReadingsTable& table, bool json, bool summary, int digits);
  void Add(size_t index, InversionResult result);
  // A sounding that was not fitted: its station and the message in JSON
  // with stations or the summary; nothing in the text, which is for the fits.
  void AddRefusal(size_t index, std::string message);
  // Writes it all, with its final line end; 0, or exit code 1 with the
  // failure reported.
  int Write(ByteSink& output) const;

 private:
  struct Entry {
    size_t index;
    InversionResult result;  // without fitted readings in the summary
    std::string refusal;     // why the sounding was not fitted; "" when it was
  };
  void WriteSummaryCsv(PiecewiseOutput& out) const;
  void WriteEntryJson(const Entry& entry, PiecewiseOutput& out) const;

  const ReadingsTable& table_;
  bool json_, summary_;
  int digits_;
  std::vector<Entry> entries_;
};
