// Powers of ten shared by the parser, the digit generator and the mask
// renderers: exact integers up to 10^18, rounded extended values beyond.
#pragma once
#include <cstdint>

// 10^0 .. 10^18, exact; known at compile time, so that dividing by one of
// them can be a multiplication (DropDigits).
inline constexpr uint64_t IntegerPowersOfTen[19] = {
    1,
    10,
    100,
    1000,
    10000,
    100000,
    1000000,
    10000000,
    100000000,
    1000000000,
    10000000000,
    100000000000,
    1000000000000,
    10000000000000,
    100000000000000,
    1000000000000000,
    10000000000000000,
    100000000000000000,
    1000000000000000000,
};

// Entry j holds 10^(8 * 2^j), 10^8 .. 10^4096, rounded to the nearest
// extended value (the first two are exact).
extern const long double ExtendedPowersOfTen[10];
