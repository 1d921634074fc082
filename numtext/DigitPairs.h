// The decimal digits of 0 to 99, two characters each, for writing integers
// two digits at a time, and the writers built on them.
#pragma once
#include <cstdint>

extern const char DigitPairs[100][2];

// 10^0 .. 10^18.
extern const uint64_t IntegerPowersOfTen[19];

// The `count` digits (1 to 18) of q < 10^count, leading zeros included.
//   WriteDecimalDigits(314, 5, out) -> "00314"
//   WriteDecimalDigits(314, 3, out) -> "314"
void WriteDecimalDigits(uint64_t q, int count, char* out);

// The number of decimal digits of q, at least 1.
//   DecimalDigitCount(0) -> 1;  DecimalDigitCount(999) -> 3;  DecimalDigitCount(1000) -> 4
int DecimalDigitCount(uint64_t q);
