// exp and e^x - 1 by the table-driven method of P. T. P. Tang, "Table-driven
// implementation of the exponential function in IEEE floating-point
// arithmetic", ACM TOMS 15(2), 1989: x = (32m + j) ln2/32 + r with
// |r| <= ln2/64, e^x = 2^m 2^(j/32) e^r. The logarithm by the series of
// 2 atanh((f - 1)/(f + 1)) on a significand f in [sqrt(1/2), sqrt(2)).
#include "PortableMath.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "FractionalPowersOfTwo.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestExpArgument = 709.782712893384;    // ln of the largest double
constexpr double kSmallestExpArgument = -745.1332191019412;  // ln of half the smallest denormal

// ln2/32 split so that k times the high part is exact for every |k| < 2^16.
constexpr double kThirtySecondsOfLn2High = 0x1.62e42fefa0000p-6;
constexpr double kThirtySecondsOfLn2Low = 0x1.cf79abc9e3b3ap-45;
constexpr double kThirtyTwoOverLn2 = 0x1.71547652b82fep+5;
constexpr double kLn2High = 0x1.62e42fefa0000p-1;
constexpr double kLn2Low = 0x1.cf79abc9e3b3ap-40;
constexpr double kOneOverLn10 = 0x1.bcb7b1526e50ep-2;

uint64_t BitsOf(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

double DoubleOf(uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// x rounded to the nearest integer, ties to even, for |x| < 2^51: adding and
// taking away 1.5 x 2^52 leaves no fraction bits.
double RoundToIntegral(double x) {
  constexpr double kShifter = 0x1.8p52;
  return (x + kShifter) - kShifter;
}

// 2^n as a double, for n in -1022 .. 1023.
double PowerOfTwo(int n) { return DoubleOf(static_cast<uint64_t>(n + 1023) << 52); }

// y 2^n for n in -1100 .. 1100, in two exact steps where one would leave the
// normal range, so that only the result itself is rounded.
double ScaleByPowerOfTwo(double y, int n) {
  if (n > 1023) return y * PowerOfTwo(1023) * PowerOfTwo(n - 1023);
  if (n < -1022) return y * PowerOfTwo(n + 200) * PowerOfTwo(-200);
  return y * PowerOfTwo(n);
}

// e^r - 1 for |r| <= ln2/64 (about 0.0108), Taylor terms to r^7: the first
// one left out is below 2^-60 relative.
double ExpMinusOneNearZero(double r) {
  const double p = 1.0 / 5040 + r * (1.0 / 40320);
  const double q = 1.0 / 120 + r * (1.0 / 720 + r * p);
  return r + r * r * (0.5 + r * (1.0 / 6 + r * (1.0 / 24 + r * q)));
}

// x = (32m + j) ln2/32 + r with j in -16 .. 15, and 2^(j/32) split.
struct ReducedArgument {
  int m;
  SplitDouble power;  // 2^(j/32)
  double expMinusOneOfR;
};

ReducedArgument Reduce(double x) {
  const double k = RoundToIntegral(x * kThirtyTwoOverLn2);
  const double r = (x - k * kThirtySecondsOfLn2High) - k * kThirtySecondsOfLn2Low;
  const int n = static_cast<int>(k);
  const int m = (n + 16) >> 5;  // an arithmetic shift: the floor of (n + 16) / 32
  return {m, FractionalPowersOfTwo[n - 32 * m + 16], ExpMinusOneNearZero(r)};
}

}  // namespace

double PortableExp(double x) {
  if (!(x == x)) return x;
  if (x > kLargestExpArgument) return kInfinity;
  if (x < kSmallestExpArgument) return 0;
  const ReducedArgument reduced = Reduce(x);
  const SplitDouble& t = reduced.power;
  // 2^(j/32) e^r = t.high + (t.low + t e^r - t), the small terms added first.
  const double y = t.high + (t.low + (t.high + t.low) * reduced.expMinusOneOfR);
  return ScaleByPowerOfTwo(y, reduced.m);
}

namespace {

// e^x - 1 from x's reduced argument, for m up to 1000.
double ExpMinusOneOfReduced(const ReducedArgument& reduced) {
  const SplitDouble& t = reduced.power;
  const double tail = t.low + (t.high + t.low) * reduced.expMinusOneOfR;
  // 2^m t.high is exact, and so is 2^m t.high - 1 while m is 0, which keeps
  // the result accurate for small |x|.
  const double scale = PowerOfTwo(reduced.m);
  return (scale * t.high - 1) + scale * tail;
}

}  // namespace

double PortableExpMinusOne(double x) {
  if (!(x == x)) return x;
  if (x > kLargestExpArgument) return kInfinity;
  if (x < -40) return -1;  // e^x is below half a unit in the last place of 1
  const ReducedArgument reduced = Reduce(x);
  if (reduced.m > 1000) return PortableExp(x) - 1;
  return ExpMinusOneOfReduced(reduced);
}

void PortableExpMinusOneOfScaled(double scale, const double* x, int count, double* result,
                                 std::ptrdiff_t stride) {
  // Two at a time, where both lie in [-40, 0] and so take the general path
  // without its special cases: their long chains of dependent operations
  // then overlap.
  const auto general = [](double y) { return y >= -40 && y <= 0; };
  int k = 0;
  for (; k + 1 < count; k += 2, result += 2 * stride) {
    const double a = scale * x[k], b = scale * x[k + 1];
    if (general(a) && general(b)) {
      const ReducedArgument ra = Reduce(a), rb = Reduce(b);
      result[0] = ExpMinusOneOfReduced(ra);
      result[stride] = ExpMinusOneOfReduced(rb);
    } else {
      result[0] = PortableExpMinusOne(a);
      result[stride] = PortableExpMinusOne(b);
    }
  }
  if (k < count) *result = PortableExpMinusOne(scale * x[k]);
}

double PortableTanh(double x) {
  const double magnitude = x < 0 ? -x : x;
  if (!(magnitude < 22)) return x != x ? x : (x < 0 ? -1 : 1);
  if (magnitude < 0x1p-28) return x;
  double t;
  if (magnitude > 0.55) {
    // 1 - 2 / (e^(2|x|) + 1): the rounding of the small fraction hardly shows.
    t = 1 - 2 / (PortableExp(2 * magnitude) + 1);
  } else {
    // -u / (2 + u) with u = e^(-2|x|) - 1, which keeps its digits near 0.
    const double u = PortableExpMinusOne(-2 * magnitude);
    t = -u / (2 + u);
  }
  return x < 0 ? -t : t;
}

double PortableLog(double x) {
  if (!(x > 0)) return x == 0 ? -kInfinity : std::numeric_limits<double>::quiet_NaN();
  if (x == kInfinity) return x;
  int exponent = 0;
  if (x < 0x1p-1022) {  // a denormal: make it normal first
    x *= 0x1p54;
    exponent = -54;
  }
  // x = 2^e f with f in [sqrt(1/2), sqrt(2)).
  const uint64_t bits = BitsOf(x);
  exponent += static_cast<int>(bits >> 52) - 1023;
  double f = DoubleOf((bits & 0x000FFFFFFFFFFFFFu) | 0x3FF0000000000000u);
  if (f > 0x1.6a09e667f3bcdp+0) {
    f *= 0.5;
    ++exponent;
  }
  // ln f = 2s + 2s^3/3 + 2s^5/5 + ..., s = (f - 1)/(f + 1), |s| <= 0.1716;
  // f - 1 is exact, and the terms from s^25 on are below 2^-60 relative.
  const double s = (f - 1) / (f + 1);
  const double z = s * s;
  double series = 1.0 / 23;
  for (int n = 21; n >= 3; n -= 2) series = 1.0 / n + z * series;
  const double lnF = 2 * s + 2 * s * (z * series);
  const double e = exponent;
  return e * kLn2High + (lnF + e * kLn2Low);
}

double PortableLog10(double x) { return PortableLog(x) * kOneOverLn10; }
