// Mathematical constants, each written once for every library.
#pragma once

// π, the double nearest to it.
constexpr double kPi = 3.141592653589793;
