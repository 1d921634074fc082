#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "DynString.h"
#include "ProcFrame.h"

namespace {
uint32_t StoredLength(const char* handle) {
  uint32_t length;
  std::memcpy(&length, handle - 4, 4);
  return length;
}
}  // namespace

TEST(DynString, LayoutIsLengthBytesNul) {
  const char bytes[] = {'a', '\0', '\xFF'};
  DynString text = DynString::Copy(TextView{bytes, 3});
  ASSERT_FALSE(text.Empty());
  EXPECT_EQ(StoredLength(text.Handle()), 3u);
  EXPECT_EQ(std::memcmp(text.Handle(), bytes, 3), 0);  // any byte, NUL included
  EXPECT_EQ(text.Handle()[3], '\0');
}

TEST(DynString, LengthZeroIsTheNullHandle) {
  DynString text = DynString::Copy(TextView{"abc", 0});
  EXPECT_EQ(text.Handle(), nullptr);
  EXPECT_EQ(text.Length(), 0u);
  EXPECT_STREQ(text.Bytes(), "");
  EXPECT_EQ(StoredLength(text.Bytes()), 0u);  // the static empty text has the same shape
}

TEST(DynString, MoveTransfersOwnershipOnce) {
  DynString a = DynString::Copy(TextView{"50", 2});
  const char* handle = a.Handle();
  DynString b = std::move(a);
  EXPECT_TRUE(a.Empty());
  EXPECT_EQ(b.Handle(), handle);
  b = DynString::Copy(TextView{"2.0", 3});  // frees "50"
  EXPECT_STREQ(b.Bytes(), "2.0");
}

TEST(DynString, AssignCopiesABorrowedText) {
  static constexpr LiteralText kLiteral("###.#");
  DynString variable;
  variable.Assign(kLiteral);
  EXPECT_NE(variable.Bytes(), kLiteral.bytes);
  EXPECT_EQ(variable.Length(), 5u);
  EXPECT_STREQ(variable.Bytes(), "###.#");
  EXPECT_EQ(kLiteral.length, 5u);
  variable.Assign(TextView{});
  EXPECT_TRUE(variable.Empty());
}

#if !defined(_WIN32)
#include "TextAllocatorTesting.h"

TEST(DynString, AssignWithoutMemoryEmptiesTheTargetAndRecords7) {
  ProcFrame frame;
  DynString variable = DynString::Copy(TextView{"keep", 4});
  SimulateTextAllocationFailure(true);
  variable.Assign(TextView{"other", 5});
  SimulateTextAllocationFailure(false);
  EXPECT_TRUE(variable.Empty());
  EXPECT_EQ(frame.errorCode, 7);
  EXPECT_EQ(frame.errorFlags, kRaisedFlags);
}
#endif
