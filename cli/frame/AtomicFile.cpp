// Files written whole: a temporary file beside the target, renamed over it
// once complete, so that a reader sees the old file or the new one, never
// half of either. The temporary name is the process's and a count, so two
// runs writing the same name cannot interleave.
#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "EscapedText.h"
#include "WriteTarget.h"

#ifdef _WIN32
#include <process.h>
#define TERRAX_PROCESS_ID _getpid
#else
#include <unistd.h>
#define TERRAX_PROCESS_ID getpid
#endif

namespace fs = std::filesystem;

namespace {

// A name no other run or write uses: the process and a count, beside path.
std::string TemporaryNameBeside(const std::string& path) {
  static std::atomic<unsigned> count{0};
  return path + "." + std::to_string(TERRAX_PROCESS_ID()) + "-" + std::to_string(++count) + ".tmp";
}

std::string CannotWrite(const std::string& path, const std::string& reason) {
  return "cannot write " + QuotedText(path) + ": " + reason;
}

// Writes text to the file at path, created or emptied first; with
// `permissions`, they are set before any byte is written, so that the text
// of a file kept private is never open to others. false with the reason.
bool WriteBytes(const std::string& path, const std::string& text,
                const std::optional<fs::perms>& permissions, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    reason = std::strerror(errno);
    return false;
  }
  std::error_code permitted;
  if (permissions) fs::permissions(path, *permissions, fs::perm_options::replace, permitted);
  bool written = !permitted && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  int error = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) reason = permitted ? permitted.message() : std::strerror(error);
  return written;
}

// Writes text to a temporary file beside target and renames it over target.
bool ReplaceWhole(const WriteTarget& target, const std::string& text, std::string& reason) {
  const std::string temporary = TemporaryNameBeside(target.path);
  std::error_code renamed;
  if (WriteBytes(temporary, text, target.permissions, reason)) {
    fs::rename(temporary, target.path, renamed);
    if (!renamed) return true;
    reason = renamed.message();
  }
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

bool CanWriteBeside(const std::string& path, std::string& error) {
  WriteTarget target;
  std::string reason;
  if (!FindWriteTarget(path, target, reason)) {
    error = CannotWrite(path, reason);
    return false;
  }
  if (target.inPlace) return true;  // nothing is created beside a file written in place
  const std::string trial = TemporaryNameBeside(target.path);
  if (!WriteBytes(trial, "", std::nullopt, reason)) {
    error = CannotWrite(path, reason);
    return false;
  }
  std::remove(trial.c_str());
  return true;
}

bool WriteFileWhole(const std::string& path, const std::string& text, std::string& error) {
  WriteTarget target;
  std::string reason;
  const bool written = FindWriteTarget(path, target, reason) &&
                       (target.inPlace ? WriteBytes(target.path, text, std::nullopt, reason)
                                       : ReplaceWhole(target, text, reason));
  if (!written) error = CannotWrite(path, reason);
  return written;
}
