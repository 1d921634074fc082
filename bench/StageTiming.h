// What the benchmarks that time an analysis stage by stage print: each
// stage's wall time, the process's processor time and its peak memory.
#pragma once
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>

inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// User and system time of every thread so far.
inline double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `stage`, prints its wall time and returns it.
inline double Timed(const char* name, const std::function<void()>& stage) {
  const auto start = std::chrono::steady_clock::now();
  stage();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("  %-28s %8.3f s\n", name, seconds);
  return seconds;
}
