// Mathematical constants, each written once for every library.
#pragma once

// π, the double nearest to it.
constexpr double kPi = 3.141592653589793;

// 4 π, the solid angle about a point source in an unbounded medium; exact
// from kPi, since multiplying by 4 only moves the exponent.
constexpr double kFourPi = 4 * kPi;
