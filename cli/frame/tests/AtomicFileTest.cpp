// Files written whole, through each kind of name a user may give: a regular
// file keeps its permissions, a link stays a link and its target gets the
// text, a FIFO or a device is written in place and stays what it was.
#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "EscapedText.h"

namespace {

namespace fs = std::filesystem;

// Smaller than any pipe's buffer (POSIX promises at least 512 bytes), so
// that it fits into a FIFO whose reader reads only after the write.
const std::string kText = "<svg>the new map</svg>\n";

class WriteFileWholeTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("terrax-atomic-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "maps");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  void Make(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  std::string Read(const std::string& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  fs::file_type TypeOf(const std::string& name) const {
    return fs::symlink_status(Path(name)).type();
  }

  // Every name in the folder and below it, so that a temporary file left
  // anywhere shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      names.push_back(entry.path().lexically_relative(folder_).generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

// Each kind of target: how it is made (false where this system cannot make
// it), the name written, and what must hold afterwards besides the text.
TEST_F(WriteFileWholeTest, EachKindOfTargetKeepsWhatItIs) {
  struct Case {
    const char* kind;
    std::function<bool()> make;
    std::string name;
    std::function<void()> check;
    std::vector<std::string> names;  // the folder afterwards
  };
  const auto symlink = [&](const std::string& name, const std::string& target) {
    std::error_code error;
    fs::create_symlink(target, Path(name), error);
    return !error;
  };
  const auto isLinkTo = [&](const std::string& name, const std::string& target) {
    EXPECT_EQ(TypeOf(name), fs::file_type::symlink);
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(Path(name), error).generic_string(), target);
  };
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::perms modeBefore = fs::perms::none;
  const Case cases[] = {
      {"a regular file keeps its mode",
       [&] {
         Make("map.svg", "old");
         fs::permissions(Path("map.svg"), ownerOnly);
         modeBefore = fs::status(Path("map.svg")).permissions();
         return true;
       },
       "map.svg",
       [&] {
         EXPECT_EQ(TypeOf("map.svg"), fs::file_type::regular);
         EXPECT_EQ(fs::status(Path("map.svg")).permissions(), modeBefore);
#ifndef _WIN32
         EXPECT_EQ(modeBefore, ownerOnly);
#endif
         EXPECT_EQ(Read("map.svg"), kText);
       },
       {"map.svg", "maps"}},
      {"a missing file is made",
       [] { return true; },
       "new.svg",
       [&] { EXPECT_EQ(Read("new.svg"), kText); },
       {"maps", "new.svg"}},
      {"a link to a file in another folder stays a link, and the file gets the text",
       [&] {
         Make("maps/map.svg", "old");
         return symlink("link.svg", "maps/map.svg");
       },
       "link.svg",
       [&] {
         isLinkTo("link.svg", "maps/map.svg");
         EXPECT_EQ(Read("maps/map.svg"), kText);
       },
       {"link.svg", "maps", "maps/map.svg"}},
      {"a link to a link to a file",
       [&] {
         Make("maps/map.svg", "old");
         return symlink("maps/inner.svg", "map.svg") && symlink("outer.svg", "maps/inner.svg");
       },
       "outer.svg",
       [&] {
         isLinkTo("outer.svg", "maps/inner.svg");
         isLinkTo("maps/inner.svg", "map.svg");
         EXPECT_EQ(Read("maps/map.svg"), kText);
       },
       {"maps", "maps/inner.svg", "maps/map.svg", "outer.svg"}},
      {"a link to a missing file makes the file",
       [&] { return symlink("link.svg", "maps/new.svg"); },
       "link.svg",
       [&] {
         isLinkTo("link.svg", "maps/new.svg");
         EXPECT_EQ(Read("maps/new.svg"), kText);
       },
       {"link.svg", "maps", "maps/new.svg"}},
      {"a name hard-linked to another is replaced, the other keeps the old text",
       [&] {
         Make("map.svg", "old");
         std::error_code error;
         fs::create_hard_link(Path("map.svg"), Path("other.svg"), error);
         return !error;
       },
       "map.svg",
       [&] {
         EXPECT_EQ(Read("map.svg"), kText);
         EXPECT_EQ(Read("other.svg"), "old");
       },
       {"map.svg", "maps", "other.svg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "maps");
    if (!c.make()) continue;
    std::string error;
    ASSERT_TRUE(WriteFileWhole(Path(c.name), kText, error)) << error;
    c.check();
    EXPECT_EQ(Names(), c.names);
  }
}

TEST_F(WriteFileWholeTest, ALoopOfLinksIsRefusedAndLeftAlone) {
  std::error_code error;
  fs::create_symlink("b.svg", Path("a.svg"), error);
  fs::create_symlink("a.svg", Path("b.svg"), error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  std::string message;
  EXPECT_FALSE(WriteFileWhole(Path("a.svg"), kText, message));
  EXPECT_EQ(message, "cannot write " + QuotedText(Path("a.svg")) + ": " +
                         std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
  EXPECT_FALSE(CanWriteBeside(Path("a.svg"), message));
  EXPECT_EQ(TypeOf("a.svg"), fs::file_type::symlink);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.svg", "b.svg", "maps"}));
}

#ifndef _WIN32
// A FIFO is written, not replaced: its reader, open before the write so that
// the writer need not wait for one, reads the text.
TEST_F(WriteFileWholeTest, AFifoIsWrittenInPlace) {
  ASSERT_EQ(mkfifo(Path("pipe.svg").c_str(), 0600), 0);
  const int reader = open(Path("pipe.svg").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string error;
  EXPECT_TRUE(CanWriteBeside(Path("pipe.svg"), error)) << error;
  EXPECT_TRUE(WriteFileWhole(Path("pipe.svg"), kText, error)) << error;
  std::string read(kText.size() + 1, '\0');
  const ssize_t got = ::read(reader, &read[0], read.size());
  close(reader);
  read.resize(got > 0 ? static_cast<size_t>(got) : 0);
  EXPECT_EQ(read, kText);
  EXPECT_EQ(TypeOf("pipe.svg"), fs::file_type::fifo);
  EXPECT_EQ(Names(), (std::vector<std::string>{"maps", "pipe.svg"}));
}

// The null device stays a device (where this user may write it at all).
TEST(WriteFileWholeDeviceTest, TheNullDeviceStaysADevice) {
  if (geteuid() != 0 && access("/dev/null", W_OK) != 0) GTEST_SKIP() << "/dev/null not writable";
  std::string error;
  EXPECT_TRUE(CanWriteBeside("/dev/null", error)) << error;
  EXPECT_TRUE(WriteFileWhole("/dev/null", kText, error)) << error;
  EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}
#endif

}  // namespace
