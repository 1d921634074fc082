// Following a name's symbolic links to the file a write lands on.
#include "WriteTarget.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {
// As many links as Linux follows in one path before it gives up on a loop.
constexpr int kMostLinksFollowed = 40;
}  // namespace

bool FindWriteTarget(const std::string& name, WriteTarget& target, std::string& reason) {
  fs::path path = name;
  std::error_code error;
  fs::file_status status = fs::symlink_status(path, error);
  int links = 0;
  for (; fs::is_symlink(status); ++links) {
    if (links == kMostLinksFollowed) {
      reason = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
      return false;
    }
    const fs::path link = fs::read_symlink(path, error);
    if (error) {
      reason = error.message();
      return false;
    }
    path = path.parent_path() / link;  // an absolute link replaces the whole path
    status = fs::symlink_status(path, error);
  }
  // A name without links is kept byte for byte, as the user gave it.
  target.path = links == 0 ? name : path.string();
  target.inPlace = fs::exists(status) && !fs::is_regular_file(status);
  target.permissions.reset();
  if (fs::is_regular_file(status)) target.permissions = status.permissions();
  return true;
}
