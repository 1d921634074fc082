#include <gtest/gtest.h>

#include "ExtendedReal.h"
#include "PowerOfTenTable.h"
#include "ScaleByPowerOfTen.h"

TEST(PowerOfTenTable, ExtendedEntriesHaveTheirBitPatterns) {
  struct Row { uint16_t exponent; uint64_t significand; };
  const Row rows[] = {
      {0x4019, 0xBEBC200000000000}, {0x4034, 0x8E1BC9BF04000000}, {0x4069, 0x9DC5ADA82B70B59E},
      {0x40D3, 0xC2781F49FFCFA6D5}, {0x41A8, 0x93BA47C980E98CE0}, {0x4351, 0xAA7EEBFB9DF9DE8E},
      {0x46A3, 0xE319A0AEA60E91C7}, {0x4D48, 0xC976758681750C17}, {0x5A92, 0x9E8B3B5DC53D5DE5},
      {0x7525, 0xC46052028A20979B}};
  for (int j = 0; j < 10; ++j) {
    const ExtendedBits bits = BitsOfExtended(ExtendedPowersOfTen[j]);
    EXPECT_EQ(bits.signExponent, rows[j].exponent) << j;
    EXPECT_EQ(bits.significand, rows[j].significand) << j;
  }
  const ExtendedBits ten18 = BitsOfExtended(PowerOfTen(18));
  EXPECT_EQ(ten18.signExponent, 0x403A);
  EXPECT_EQ(ten18.significand, 0xDE0B6B3A76400000u);
}

TEST(ScaleByPowerOfTen, Basic) {
  EXPECT_EQ(ScaleByPowerOfTen(15, 2), 1500.0L);
  EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1, 27), 1e27L);  // exact up to 10^27
  EXPECT_EQ(ScaleByPowerOfTen(1, -4), 1.0L / 10000);
  EXPECT_EQ(ScaleByPowerOfTen(3, 18), 3e18L);
}

TEST(ScaleByPowerOfTen, BeyondTheLargestEntry) {
  // One pre-step by 10^4096 covers the rest of the range.
  EXPECT_EQ(BitsOfExtended(ScaleByPowerOfTen(1, 4096)).signExponent, 0x7525);
  EXPECT_EQ(BitsOfExtended(ScaleByPowerOfTen(1, 8192)).signExponent, 0x7FFF);  // overflow: infinity
  EXPECT_EQ(ScaleByPowerOfTen(1, -8192), 0.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1, 4932) > 1e4931L, true);
}
