// Reading large field sheets: bytes per second through the readings table
// reader for a Wenner sheet and a multi-station general-array table.
#include <benchmark/benchmark.h>

#include <string>

#include "ReadingsTable.h"

namespace {

// rows readings of a Wenner sheet, spacings cycling from 1 to 200 m.
std::string WennerSheet(int rows) {
  std::string text = "# Wenner sheet\na,r\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(1 + i % 200) + "," + std::to_string(100.0 / (1 + i % 200)) + "\n";
  }
  return text;
}

// rows readings of a general array, 50 stations, a remote B on every other row.
std::string GeneralTable(int rows) {
  std::string text = "station;xa;xb;xm;xn;v;i\n";
  for (int i = 0; i < rows; ++i) {
    const int a = 1 + i % 100;
    text += "P" + std::to_string(i % 50) + ";0;" + (i % 2 ? std::string() : std::to_string(3 * a)) + ";" +
            std::to_string(a) + ";" + std::to_string(2 * a) + ";0,0" + std::to_string(1 + i % 9) + ";0,1\n";
  }
  return text;
}

void ReadTable(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    ReadingsTable table;
    ReadingsError error;
    if (!ReadReadingsTable(text, ReadingsOptions{}, table, error)) state.SkipWithError(error.message.c_str());
    benchmark::DoNotOptimize(table.readings.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                benchmark::Counter::kIsRate);
}

void BM_WennerSheet(benchmark::State& state) {
  ReadTable(state, WennerSheet(static_cast<int>(state.range(0))));
}
void BM_GeneralTable(benchmark::State& state) {
  ReadTable(state, GeneralTable(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_WennerSheet)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralTable)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
