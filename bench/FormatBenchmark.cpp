// Number to text: the result field's text (FormatWithMask under "###.#")
// against snprintf("%.1f") and std::to_chars(fixed, 1), and GeneralNumberText against
// snprintf("%.15G"), all on the same values, with a table of nanoseconds per
// value and the ratios at the end.
// Run with --benchmark_repetitions=15 (and, if wished,
// --benchmark_report_aggregates_only=true) on a busy machine: the table shows
// the median and the best repetition.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FpuEnvironment.h"
#include "GenerateDigits.h"
#include "MedianAndBestReporter.h"
#include "Resistivity.h"

namespace {

// Resistivities and field values of the sizes a survey produces, and a few
// far from them.
const double kValues[] = {
    314.1590118408203125, 628.3185307179586, 12345.67, 999.96,           0.04, 3.5,
    98765.4321,           1.25e-3,           42,       2718.281828459045};

// The same values as results of the calculator and as extended reals, so
// that every formatter reads its own argument type from memory.
struct ConvertedValues {
  ResistivityValues results[std::size(kValues)];
  long double extended[std::size(kValues)];
  ConvertedValues() {
    for (size_t i = 0; i < std::size(kValues); ++i) {
      results[i].Rho = kValues[i];
      extended[i] = kValues[i];
    }
  }
};
const ConvertedValues kConvertedValues;

struct Formatter {
  const char* name;
  size_t (*format)(size_t index, char* out);  // formats value `index`, returns the length
};

size_t WithResultText(size_t index, char* out) {
  const DynString text = ResistivityResultText(kConvertedValues.results[index]);
  benchmark::DoNotOptimize(text.Handle());
  out[0] = text.Bytes()[0];
  return text.Length();
}

size_t WithSnprintfFixed(size_t index, char* out) {
  return std::snprintf(out, 64, "%.1f", kValues[index]);
}

size_t WithToChars(size_t index, char* out) {
  return std::to_chars(out, out + 64, kValues[index], std::chars_format::fixed, 1).ptr - out;
}

size_t WithGeneralNumberText(size_t index, char* out) {
  return GeneralNumberText(kConvertedValues.extended[index], out);
}

size_t WithSnprintfGeneral(size_t index, char* out) {
  return std::snprintf(out, 64, "%.15G", kValues[index]);
}

const Formatter kFormatters[] = {
    {"ResistivityResultText", WithResultText}, {"snprintf %.1f", WithSnprintfFixed},
    {"to_chars fixed 1", WithToChars},         {"GeneralNumberText", WithGeneralNumberText},
    {"snprintf %.15G", WithSnprintfGeneral},
};

void RunFormatter(benchmark::State& state, const Formatter* formatter) {
  char out[64];
  for (auto _ : state)
    for (size_t index = 0; index < std::size(kValues); ++index) {
      benchmark::DoNotOptimize(index);
      size_t length = formatter->format(index, out);
      benchmark::DoNotOptimize(length);
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * std::size(kValues));
}

// The fixed-point texts must name the same numbers (no value here is an exact
// half), or the figures mean nothing.
bool FormattersAgree() {
  bool agree = true;
  for (size_t index = 0; index < std::size(kValues); ++index) {
    const DynString text = ResistivityResultText(kConvertedValues.results[index]);
    char out[64];
    out[WithToChars(index, out)] = '\0';
    if (std::strtod(std::string(text.Bytes(), text.Length()).c_str(), nullptr) !=
        std::strtod(out, nullptr)) {
      std::fprintf(stderr, "formatters disagree on %.17g\n", kValues[index]);
      agree = false;
    }
  }
  return agree;
}

// One line of ratios, from medians or from bests.
void PrintRatios(const char* figure, const double* t) {
  std::printf("%-7s ResistivityResultText / snprintf %%.1f     %6.3f  (goal <= 0.200)\n", figure,
              t[0] / t[1]);
  std::printf("%-7s ResistivityResultText / to_chars fixed 1  %6.3f  (goal <= 1.000)\n", figure,
              t[0] / t[2]);
  std::printf("%-7s GeneralNumberText / snprintf %%.15G        %6.3f  (goal <= 0.333)\n", figure,
              t[3] / t[4]);
}

}  // namespace

int main(int argc, char** argv) {
  RestoreFpuControl();
  if (!FormattersAgree()) return 1;
  for (const Formatter& formatter : kFormatters)
    RegisterWithBest(formatter.name, RunFormatter, &formatter);
  benchmark::Initialize(&argc, argv);
  MedianAndBestReporter reporter(std::size(kValues));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double median[std::size(kFormatters)];
  double best[std::size(kFormatters)];
  std::printf("\nCPU ns per value             median     best\n");
  for (size_t f = 0; f < std::size(kFormatters); ++f) {
    median[f] = reporter.Median(kFormatters[f].name);
    best[f] = reporter.Best(kFormatters[f].name);
    std::printf("  %-22s %10.2f %8.2f\n", kFormatters[f].name, median[f], best[f]);
  }
  PrintRatios("median", median);
  PrintRatios("best", best);
  benchmark::Shutdown();
  return 0;
}
