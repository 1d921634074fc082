// terrax-cli: the calculator's numbers from the command line and from scripts.
#include <cstdio>
#include <cstring>
#include <string>

#include "BatchMode.h"
#include "Commands.h"
#include "FpuEnvironment.h"
#include "StandardStreams.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kOutputError = 1;

int ReportUsageError(const std::string& message) {
  std::fprintf(stderr, "terrax-cli: %s\n", message.c_str());
  return kUsageError;
}

int WriteFields(const CommandFields& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) std::fputc('\t', stdout);
    std::fwrite(fields[i].data(), 1, fields[i].size(), stdout);
  }
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : kOutputError;
}

}  // namespace

int main(int argc, char** argv) {
  RestoreFpuControl();
  UseBinaryStandardStreams();
  if (argc < 2) {
    return ReportUsageError("usage: terrax-cli COMMAND ARGUMENTS (" + CommandSummary() + ", batch)");
  }
  if (std::strcmp(argv[1], "batch") == 0) {
    if (argc != 2) return ReportUsageError("usage: batch (commands on standard input)");
    return RunBatch(stdin, stdout) ? 0 : kOutputError;
  }
  const CommandWords words(argv + 1, argv + argc);
  CommandFields fields;
  std::string error;
  if (!RunCommand(words, fields, error)) return ReportUsageError(error);
  return WriteFields(fields);
}
