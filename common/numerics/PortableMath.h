// Elementary functions computed by our own code in plain double arithmetic.
// C libraries round the last bit of exp, log and tanh differently from one
// another, and terrax-cli must print the same digits on every platform; these
// give the same bits wherever doubles are IEEE binary64 without excess
// precision. Errors stay within three units in the last place.
#pragma once
#include <cstddef>

// e^x; 0 below -745.14, +infinity above 709.78, NaN for NaN.
//   PortableExp(0)  -> 1
//   PortableExp(1)  -> 2.718281828459045
double PortableExp(double x);

// e^x - 1, accurate where x is tiny.
//   PortableExpMinusOne(1e-10) -> 1.00000000005e-10
//   PortableExpMinusOne(-50)   -> -1
double PortableExpMinusOne(double x);

// e^(scale x_k) - 1 for each of `count` values x_k, written to
// result[k * stride]: the same bits as PortableExpMinusOne(scale * x_k) one
// at a time, without a call for each.
//   scale -2 over {0.5, 1e-10}, stride 1 -> {-0.6321205588285577, -1.9999999998e-10}
void PortableExpMinusOneOfScaled(double scale, const double* x, int count, double* result,
                                 std::ptrdiff_t stride);

// tanh x, accurate where x is tiny and exactly +-1 from |x| = 22 on.
//   PortableTanh(1e-12) -> 1e-12
//   PortableTanh(0.5)   -> 0.46211715726000974
double PortableTanh(double x);

// The natural logarithm; -infinity at 0, NaN below 0.
//   PortableLog(1)              -> 0
//   PortableLog(2.718281828459045) -> 1
double PortableLog(double x);

// The common logarithm, PortableLog(x) / ln 10.
//   PortableLog10(1000) -> 3
double PortableLog10(double x);
