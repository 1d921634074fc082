// TextToNumber against strtod and std::from_chars on the same field entries,
// with a side-by-side table of nanoseconds per text and the ratios at the end.
// Run with --benchmark_repetitions=15 (and, if wished,
// --benchmark_report_aggregates_only=true) on a busy machine: one table of
// medians, one of the best repetitions.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FpuEnvironment.h"
#include "MedianAndBestReporter.h"
#include "TextToNumber.h"

namespace {

struct Input {
  const char* label;
  const char* text;
};

const Input kInputs[] = {
    {"field 50", "50"},
    {"field 2.0", "2.0"},
    {"blank sign exp", " -1.5e2"},
    {"17 digits", "3.1415926535897932"},
    {"17 digits frac", "0.12345678901234567"},
    {"exp 23", "6.02214076e23"},
    {"exp -19", "1.602176634E-19"},
    {"exp 300", "1.7976931348623157e308"},
};

double WithTextToNumber(const char* text) {
  return static_cast<double>(
      TextToNumber(TextView{text, static_cast<uint32_t>(std::strlen(text))}));
}

double WithStrtod(const char* text) { return std::strtod(text, nullptr); }

// from_chars takes neither leading blanks nor "+", so skip the blanks here as
// the other two do themselves.
double WithFromChars(const char* text) {
  const char* end = text + std::strlen(text);
  while (text != end && *text == ' ') ++text;
  double value = 0;
  std::from_chars(text, end, value);
  return value;
}

using Parser = double (*)(const char*);

struct NamedParser {
  const char* name;
  Parser parse;
};

const NamedParser kParsers[] = {
    {"TextToNumber", WithTextToNumber}, {"strtod", WithStrtod}, {"from_chars", WithFromChars}};

// The row of the table that times one pass over every input.
constexpr char kAllInputs[] = "all 8 inputs";

void RunParser(benchmark::State& state, Parser parse, const char* text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    double value = parse(text);
    benchmark::DoNotOptimize(value);
  }
}

void RunParserOnAll(benchmark::State& state, Parser parse) {
  for (auto _ : state)
    for (const Input& input : kInputs) {
      const char* text = input.text;
      benchmark::DoNotOptimize(text);
      double value = parse(text);
      benchmark::DoNotOptimize(value);
    }
  state.SetItemsProcessed(state.iterations() * std::size(kInputs));
}

using Figure = double (MedianAndBestReporter::*)(const std::string&) const;

void PrintRow(const MedianAndBestReporter& reporter, Figure figure, const std::string& label) {
  double t[3];
  for (int p = 0; p < 3; ++p)
    t[p] = (reporter.*figure)(std::string(kParsers[p].name) + "/" + label);
  std::printf("%-16s %12.2f %10.2f %10.2f %13.3f %15.3f\n", label.c_str(), t[0], t[1], t[2],
              t[0] / t[1], t[0] / t[2]);
}

void PrintTable(const MedianAndBestReporter& reporter, Figure figure, const char* title) {
  std::printf("\n%-16s TextToNumber     strtod from_chars    TTN/strtod  TTN/from_chars\n", title);
  for (const Input& input : kInputs) PrintRow(reporter, figure, input.label);
  PrintRow(reporter, figure, kAllInputs);
}

// The three parsers must agree on every input, or the figures mean nothing.
bool ParsersAgree() {
  bool agree = true;
  for (const Input& input : kInputs) {
    const double expected = WithStrtod(input.text);
    for (const NamedParser& parser : kParsers)
      if (std::fabs(parser.parse(input.text) - expected) > std::fabs(expected) * 1e-15) {
        std::fprintf(stderr, "parsers disagree on \"%s\"\n", input.text);
        agree = false;
      }
  }
  return agree;
}

}  // namespace

int main(int argc, char** argv) {
  RestoreFpuControl();
  if (!ParsersAgree()) return 1;
  for (const NamedParser& parser : kParsers) {
    const std::string prefix = std::string(parser.name) + "/";
    for (const Input& input : kInputs)
      RegisterWithBest((prefix + input.label).c_str(), RunParser, parser.parse, input.text);
    RegisterWithBest((prefix + kAllInputs).c_str(), RunParserOnAll, parser.parse);
  }
  benchmark::Initialize(&argc, argv);
  MedianAndBestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(reporter, &MedianAndBestReporter::Median, "Median CPU ns");
  PrintTable(reporter, &MedianAndBestReporter::Best, "Best CPU ns");
  benchmark::Shutdown();
  return 0;
}
