// Dropping the last decimal digits of an integer, cut off or rounded half to
// even: the one rounding rule of the digit generator and the mask renderers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

#include "PowerOfTenTable.h"

template <uint64_t Divisor>
uint64_t QuotientBy(uint64_t v) {
  return v / Divisor;
}

// v / 10^n for each n, by a constant divisor: a multiplication, where
// dividing by a variable power would cost as much as all the rest of the
// text of a short number.
template <size_t... N>
constexpr auto QuotientsByPowersOfTen(std::index_sequence<N...>) {
  using Quotient = uint64_t (*)(uint64_t);
  struct Table {
    Quotient by[sizeof...(N)];
  };
  return Table{{QuotientBy<IntegerPowersOfTen[N]>...}};
}
inline constexpr auto QuotientsByTenToThe = QuotientsByPowersOfTen(std::make_index_sequence<19>());

// v without its last `count` (0 to 18) digits:
//   DropDigits(314159, 3) -> 314
inline uint64_t DropDigits(uint64_t v, int32_t count) { return QuotientsByTenToThe.by[count](v); }

// v without its last `count` digits, rounded half to even on all of them:
// up when they exceed half a unit of the last kept digit, and at exactly
// half only when that digit is odd. From 19 dropped digits on (v below
// 10^18) a leading zero is dropped, which never rounds up: the result is 0.
//   RoundOffDigits(314159011840820312, 14) -> 3142
//   RoundOffDigits(125, 1) -> 12;  RoundOffDigits(135, 1) -> 14
//   RoundOffDigits(996, 1) -> 100 (the carry gains a digit)
inline uint64_t RoundOffDigits(uint64_t v, int32_t count) {
  if (count == 0) return v;
  if (count > 18) return 0;
  const uint64_t unit = IntegerPowersOfTen[count];
  const uint64_t q = DropDigits(v, count);
  const uint64_t r = v - q * unit;
  return q + (r > unit / 2 || (r == unit / 2 && (q & 1)) ? 1 : 0);
}
