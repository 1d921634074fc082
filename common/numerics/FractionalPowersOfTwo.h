// 2^(j/32) for j = -16 .. 15, each split into the nearest double and the
// remainder, for the table-driven exponential.
#pragma once

struct SplitDouble {
  double high;  // the nearest double
  double low;   // what the high part leaves out, rounded
};

// Entry j + 16 holds 2^(j/32).
extern const SplitDouble FractionalPowersOfTwo[32];
