// Console output as usual, plus each benchmark's best CPU time over its
// repetitions: the machine is shared, and the minimum is the figure least
// disturbed by other work.
#pragma once
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

class BestTimeReporter : public benchmark::ConsoleReporter {
 public:
  // Each time is divided by `itemsPerIteration`, for figures per item.
  explicit BestTimeReporter(double itemsPerIteration = 1) : itemsPerIteration_(itemsPerIteration) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime() / itemsPerIteration_;
      auto [entry, added] = nanoseconds_.emplace(run.run_name.str(), time);
      if (!added && time < entry->second) entry->second = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // NaN for a benchmark that did not run.
  double Best(const std::string& name) const {
    auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? NAN : found->second;
  }

 private:
  double itemsPerIteration_;
  std::map<std::string, double> nanoseconds_;
};
