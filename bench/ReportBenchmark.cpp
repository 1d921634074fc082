// The study report at the size it is meant to take: ten field sheets (the
// example sheets, copied) and a 360 m x 370 m grid of 10 m meshes with
// perimeter rods and a floating fence, just under the analysis's limit of
// 12000 segments, all written to a temporary folder. The analyses the
// report runs (each sheet fitted, the design assessed) are timed once, apart
// from the report's own part: the page made from their results and written
// whole, five times (the median and the best, made and written apart).
// Then the page's size. Wall time: the analyses run on all cores.
//   ReportBenchmark [REPORT.html]: the report kept there too, to look at
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "ReportPage.h"
#include "StudyAnalysis.h"
#include "StudyFile.h"
#include "TestStreams.h"

namespace {

namespace fs = std::filesystem;

// Each example sheet with the study keys it is fitted with; the ten sheets
// take them in turn.
struct ExampleSheet {
  const char* file;
  const char* keys;
};
constexpr ExampleSheet kSheets[] = {
    {"wenner-feet.csv", R"("unit": "ft", "layers": "auto")"},
    {"stations.csv", R"("layers": 2)"},
    {"schlumberger-sounding.txt", R"("layers": "auto")"},
};
constexpr int kSheetCount = 10;

constexpr const char* kDesign = R"({
  "grid": {"size_m": [360, 370], "spacing_m": 10, "depth_m": 0.5, "diameter_m": 0.012,
           "material": "copper-hard-drawn", "max_temperature_c": 250},
  "rod_pattern": {"where": "perimeter", "spacing_m": 40, "length_m": 3, "diameter_m": 0.0159},
  "fences": [{"path_m": [[-5, -5], [365, -5], [365, 375], [-5, 375], [-5, -5]],
              "post_spacing_m": 40, "post_length_m": 1.2, "post_diameter_m": 0.06,
              "bonded": false}],
  "surface_layer": {"rho_ohm_m": 3000, "thickness_m": 0.1,
                    "area_m": [[-2, -2], [362, -2], [362, 372], [-2, 372]]},
  "fault": {"fault_current_a": 20000, "split_factor": 0.6, "duration_s": 0.5, "x_over_r": 15},
  "points_m": [[180, 185], [-1, -1]]
})";

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The study's folder: the sheets, the design and the study file; returns
// the study file's path.
std::string WriteStudy(const fs::path& folder) {
  std::string sheets;
  for (int i = 0; i < kSheetCount; ++i) {
    const ExampleSheet& example = kSheets[i % std::size(kSheets)];
    const std::string name = "sheet" + std::to_string(i + 1) + "-" + example.file;
    fs::copy_file(fs::path(TERRAX_EXAMPLES_DIR) / example.file, folder / name);
    sheets +=
        std::string(i ? ",\n    " : "") + "{\"path\": \"" + name + "\", " + example.keys + "}";
  }
  WriteText(folder / "design.json", kDesign);
  const fs::path study = folder / "study.json";
  WriteText(study, "{\"title\": \"Benchmark study\", \"sheets\": [\n    " + sheets +
                       "],\n  \"soil\": {\"sheet\": \"sheet1-wenner-feet.csv\"},\n"
                       "  \"design\": \"design.json\"}\n");
  return study.string();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Report {
  Study study;
  StudyAnalysis analysis;
  std::string out;
};

struct PageTimes {
  std::vector<double> made, written;  // seconds, one a repetition
};

// The report's own part, as the command runs it after the analyses.
bool MakeAndWritePage(const Report& report, PageTimes& times) {
  auto start = std::chrono::steady_clock::now();
  const std::string page = ReportPage(report.study, report.analysis);
  times.made.push_back(SecondsSince(start));
  start = std::chrono::steady_clock::now();
  std::string error;
  if (!WriteFileWhole(report.out, page, error))
    return std::fprintf(stderr, "%s\n", error.c_str()), false;
  times.written.push_back(SecondsSince(start));
  return true;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
}

double Best(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

std::vector<double> Sums(const PageTimes& times) {
  std::vector<double> sums;
  for (size_t i = 0; i < times.made.size(); ++i) sums.push_back(times.made[i] + times.written[i]);
  return sums;
}

}  // namespace

int main(int argc, char** argv) {
  char folderName[] = "/tmp/terrax-report-bench-XXXXXX";
  if (!mkdtemp(folderName)) return std::perror("mkdtemp"), 1;
  const fs::path folder = folderName;
  const std::string studyFile = WriteStudy(folder);

  Report report;
  report.out = (folder / "report.html").string();
  std::string text, error;
  std::getline(std::ifstream(studyFile), text, '\0');
  if (!ReadStudy(text, studyFile, report.study, error))
    return std::fprintf(stderr, "study: %s\n", error.c_str()), 1;
  ChunkSource noInput({});
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  if (AnalyseStudy(report.study, studyFile, noInput, report.analysis) != 0) return 1;
  const double analysesSeconds = SecondsSince(start);
  const double analysesCpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  size_t soundings = 0;
  for (const SheetAnalysis& sheet : report.analysis.sheets) soundings += sheet.results.size();
  std::printf("%d sheets (%zu soundings), %zu segments\n", kSheetCount, soundings,
              static_cast<size_t>(report.analysis.results.numerical.segments));
  std::printf("analyses (fits and assessment): %.2f s wall, %.2f s processor\n", analysesSeconds,
              analysesCpuSeconds);

  PageTimes times;
  for (int i = 0; i < 5; ++i)
    if (!MakeAndWritePage(report, times)) return 1;
  const double bytes = static_cast<double>(fs::file_size(report.out));
  std::printf(
      "the report's own part, median (best) of 5: page made %.3f s (%.3f s), written "
      "%.3f s (%.3f s), together %.3f s (%.3f s)\n",
      Median(times.made), Best(times.made), Median(times.written), Best(times.written),
      Median(Sums(times)), Best(Sums(times)));
  std::printf("HTML %.0f bytes (%.2f MB)\n", bytes, bytes / 1e6);
  if (argc > 1) fs::copy_file(report.out, argv[1], fs::copy_options::overwrite_existing);
  fs::remove_all(folder);
  return 0;
}
