#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "FpuEnvironment.h"

namespace {
uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Values the optimiser cannot fold, so the arithmetic runs on the unit.
// The unit reads reserved bit 6 back as 1 whatever was loaded.
uint16_t ControlBits() { return ReadFpuControl() & ~0x40; }

volatile long double zero = 0.0L, one = 1.0L, minusOne = -1.0L, big = 1e308L;
}  // namespace

TEST(FpuEnvironment, ProcessControlWordIsInForce) {
  EXPECT_EQ(ControlBits(), kProcessFpuControl);
}

TEST(FpuEnvironment, MaskedResults) {
  const long double inf = one / zero;
  struct Case { const char* what; double result; uint64_t bits; };
  const Case cases[] = {
      {"1 / +0", static_cast<double>(one / zero), 0x7FF0000000000000},
      {"-1 / +0", static_cast<double>(minusOne / zero), 0xFFF0000000000000},
      {"1 / -0", static_cast<double>(one / -zero), 0xFFF0000000000000},
      {"0 / 0", static_cast<double>(zero / zero), 0xFFF8000000000000},
      {"inf * 0", static_cast<double>(inf * zero), 0xFFF8000000000000},
      {"inf - inf", static_cast<double>(inf - inf), 0xFFF8000000000000},
      {"inf * -2", static_cast<double>(inf * -2 * one), 0xFFF0000000000000},
      {"1e308 * 10 stored", static_cast<double>(big * 10), 0x7FF0000000000000},
      {"1e-320 stored as denormal", static_cast<double>(one / 1e320L), Bits(1e-320)},
  };
  for (const Case& c : cases) EXPECT_EQ(Bits(c.result), c.bits) << c.what;
  // Beyond the double range in the middle of an expression, but not beyond the extended one.
  EXPECT_NEAR(static_cast<double>(big * 10 / 100), 1e307, 1e293);
}

TEST(FpuEnvironment, ExtendedPrecisionAndTiesToEven) {
  // 1 + 2^-63 exists only with a 64-bit significand; 1 + 2^-64 is a tie that goes to 1.
  EXPECT_NE(one + 0x1p-63L, one);
  EXPECT_EQ(one + 0x1p-64L, one);
  EXPECT_EQ(Bits(static_cast<double>((((long double)3.14159f * 2) * 2.0 / 2.0) * 50.0 * one)),
            0x4073A28B50000000u);
}

// A value left pending on the register stack, the status word and the control
// word all survive a bracketed stretch that computes and loads another control word.
TEST(FpuEnvironment, SaveAndRestoreKeepTheInterruptedState) {
  const long double pending = 1.0L / 3;
  long double afterwards = 0;
  uint16_t statusBefore, statusInside, controlInside;
  volatile long double sink = one / zero;  // raises the sticky zero-divide flag
  (void)sink;
  statusBefore = ReadFpuStatus();
  ASSERT_TRUE(statusBefore & 0x04);

  asm volatile("fldt %0" : : "m"(pending));
  FpuSaveArea area;
  SaveFpuState(area);
  controlInside = ControlBits();
  statusInside = ReadFpuStatus();
  LoadFpuControl(0x0C7F);  // truncating, 24-bit precision
  volatile long double scratch = one / 3 * 7;
  (void)scratch;
  RestoreFpuState(area);
  asm volatile("fstpt %0" : "=m"(afterwards));

  EXPECT_EQ(controlInside, kInitialFpuControl & ~0x40);
  EXPECT_EQ(statusInside & 0x3F, 0);
  EXPECT_EQ(std::memcmp(&afterwards, &pending, 10), 0);
  EXPECT_EQ(ControlBits(), kProcessFpuControl);
  EXPECT_EQ(ReadFpuStatus() & 0x3F, statusBefore & 0x3F);
}
