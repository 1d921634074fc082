// startup_benchmark CALCULATOR MINIMAL [RUNS]: time from process start to the
// visible dialog for the calculator and for the minimal dialog program,
// alternating, then each one's CPU use while its dialog sits idle.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowSearch.h"

namespace {
constexpr char kTitle[] = "TERRAX Zazedi Zeraz";
constexpr DWORD kIdleMilliseconds = 3000;

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Running {
  PROCESS_INFORMATION process{};
  HWND dialog = nullptr;
  double millisecondsToDialog = 0;
};

// Starts `path` and polls every millisecond for its visible dialog.
Running Start(const std::string& path) {
  Running run;
  std::string commandLine = "\"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  const double start = Now();
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &run.process)) {
    std::fprintf(stderr, "startup_benchmark: cannot start %s\n", path.c_str());
    std::exit(1);
  }
  while (!(run.dialog = FindVisibleWindow(kTitle, run.process.dwProcessId))) {
    if (Now() - start > 20000) {
      std::fprintf(stderr, "startup_benchmark: no dialog from %s\n", path.c_str());
      std::exit(1);
    }
    Sleep(1);
  }
  run.millisecondsToDialog = Now() - start;
  return run;
}

void Stop(Running& run) {
  PostMessageA(run.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (WaitForSingleObject(run.process.hProcess, 10000) == WAIT_TIMEOUT)
    TerminateProcess(run.process.hProcess, 1);
  CloseHandle(run.process.hThread);
  CloseHandle(run.process.hProcess);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ProcessCpuMilliseconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  auto ticks = [](FILETIME t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 10000.0;
}

// CPU time over wall time while the dialog waits for input, in percent; -1
// when the platform reports no CPU time for the process at all (Wine does so
// for every process but the caller's), which no process that has shown a
// dialog really has.
double IdleCpuPercent(const std::string& path) {
  Running run = Start(path);
  Sleep(500);  // let the first paint finish
  const double cpuBefore = ProcessCpuMilliseconds(run.process.hProcess);
  const double wallBefore = Now();
  Sleep(kIdleMilliseconds);
  const double cpuAfter = ProcessCpuMilliseconds(run.process.hProcess);
  const double wall = Now() - wallBefore;
  Stop(run);
  if (cpuBefore < 0 || cpuAfter <= 0) return -1;
  return 100.0 * (cpuAfter - cpuBefore) / wall;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_benchmark CALCULATOR MINIMAL [RUNS]\n");
    return 2;
  }
  const std::string programs[2] = {argv[1], argv[2]};
  const char* names[2] = {"terrax.exe", "minimal dialog"};
  const int runs = argc > 3 ? std::atoi(argv[3]) : 20;

  // One unmeasured start each warms the file cache and the wineserver.
  for (const std::string& program : programs) {
    Running warm = Start(program);
    Stop(warm);
  }
  std::vector<double> times[2];
  for (int i = 0; i < runs; ++i) {
    for (int p = 0; p < 2; ++p) {
      Running run = Start(programs[p]);
      times[p].push_back(run.millisecondsToDialog);
      Stop(run);
    }
  }
  double medians[2];
  for (int p = 0; p < 2; ++p) {
    medians[p] = Median(times[p]);
    std::printf("start to visible dialog, %-14s median %7.1f ms, min %7.1f ms (%d runs)\n",
                names[p], medians[p], *std::min_element(times[p].begin(), times[p].end()), runs);
  }
  std::printf("start-up ratio terrax.exe / minimal dialog: %.3f\n", medians[0] / medians[1]);

  for (int p = 0; p < 2; ++p) {
    double percent = IdleCpuPercent(programs[p]);
    if (percent < 0)
      std::printf("idle CPU by GetProcessTimes, %-14s not reported\n", names[p]);
    else
      std::printf("idle CPU by GetProcessTimes, %-14s %5.2f %% of one core over %lu ms\n",
                  names[p], percent, kIdleMilliseconds);
  }
  return 0;
}
