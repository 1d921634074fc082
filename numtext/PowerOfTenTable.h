// Powers of ten shared by the parser and the digit generator.
#pragma once
#include <cstdint>

struct PowerOfTenTableType {
  uint32_t small[8];          // 10^0 .. 10^7, exact
  long double extended[10];   // entry j holds 10^(8 * 2^j), 10^8 .. 10^4096
  long double tenToThe18;     // 10^18, exact; read only by the digit generator
};

extern const PowerOfTenTableType PowerOfTenTable;
