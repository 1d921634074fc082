#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ProgressLine.h"

namespace {

// What a line wrote to a temporary file by the time `use` and its
// destruction are done.
template <typename Use>
std::string Written(bool terminal, std::chrono::milliseconds delay, Use use) {
  std::FILE* file = std::tmpfile();
  {
    ProgressLine line(file, terminal, delay);
    use(line);
  }
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

TEST(ProgressLineTest, RewritesInPlacePaddingOverLongerTextAndClearsAtTheEnd) {
  const std::string text = Written(true, std::chrono::milliseconds(0), [](ProgressLine& line) {
    line.Show("coupling, 0 % done");
    line.Show("solve, 25 % done");
  });
  EXPECT_EQ(text, "\rcoupling, 0 % done\rsolve, 25 % done  \r" + std::string(16, ' ') + "\r");
}

TEST(ProgressLineTest, WritesNothingWhereNoTerminalOrBeforeTheDelay) {
  auto show = [](ProgressLine& line) { line.Show("solve, 25 % done"); };
  EXPECT_EQ(Written(false, std::chrono::milliseconds(0), show), "");
  EXPECT_EQ(Written(true, std::chrono::hours(1), show), "");
}

TEST(ProgressLineTest, PercentDoneRoundsDown) {
  EXPECT_EQ(PercentDone(0), "0 %");
  EXPECT_EQ(PercentDone(0.256), "25 %");
  EXPECT_EQ(PercentDone(1), "100 %");
}

}  // namespace
