// The design search on the site of IEEE Std 80-2013 Annex B (70 m x 70 m,
// 1908 A for 0.5 s, 0.102 m of 2500 ohm-m rock, 10 mm conductor at 0.5 m):
// lines 3 m to 20 m apart each way, no rods or 20 mm rods at the corners or
// at most 14 m apart on the perimeter, 3 m to 12 m long in steps of 0.5 m;
// in Annex B's uniform 400 ohm-m and in Annex H's two layers (300 ohm-m for
// 6.096 m over 100 ohm-m). Prints each search's winner, the members
// analysed, the wall time (the analyses run on all cores), the processor
// time, which a busy machine does not stretch, and the wall time per member
// analysed. Run it on a quiet machine: the goals are wall times.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "DesignSearch.h"
#include "SafetyVerdict.h"

namespace {

std::string SearchFile(const std::string& layers) {
  return R"({"soil": {"layers": )" + layers + R"(},
    "grid": {"size_m": [70, 70], "spacing_m": 7, "depth_m": 0.5, "diameter_m": 0.01},
    "rod_pattern": {"where": "perimeter", "spacing_m": 14, "length_m": 7.5, "diameter_m": 0.02},
    "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.102},
    "fault": {"grid_current_a": 1908, "duration_s": 0.5},
    "search": {"spacing_m": [3, 20], "rod_pattern": ["none", "corners", "perimeter"],
               "rod_length_m": [3, 12]}})";
}

void RunSearch(const char* name, const std::string& layers) {
  DesignSearchProblem problem;
  const std::string error =
      ReadDesignSearch(nlohmann::json::parse(SearchFile(layers)), nullptr, problem);
  if (!error.empty()) {
    std::printf("%s: %s\n", name, error.c_str());
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  const DesignSearchOutcome outcome = SearchDesigns(problem, 5, {});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf(
      "%s: %d designs, %d analysed, %.1f s (%.1f s of processor time on all cores), "
      "%.3f s per design analysed\n",
      name, outcome.familySize, outcome.candidatesAnalysed, seconds, cpuSeconds,
      seconds / outcome.candidatesAnalysed);
  if (outcome.safest.empty()) {
    std::printf("  none safe\n");
    return;
  }
  const SearchCandidate& w = outcome.safest[0];
  std::printf("  winner: %d x %d lines, rods %s %.1f m, cost %.1f, R %.3f ohm, %s %.1f V over\n",
              w.choice.linesX, w.choice.linesY, w.choice.rodPattern.c_str(), w.choice.rodLength_m,
              w.cost, w.results.numerical.resistance, w.worstCheck.c_str(), w.worstExcess);
}

}  // namespace

int main() {
  RunSearch("Annex B, uniform 400 ohm-m", R"([{"rho_ohm_m": 400}])");
  RunSearch("Annex H two layers",
            R"([{"rho_ohm_m": 300, "thickness_m": 6.096}, {"rho_ohm_m": 100}])");
  return 0;
}
