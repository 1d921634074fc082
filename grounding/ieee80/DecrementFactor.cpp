// The decrement factor, IEEE Std 80-2013 eq. 79.
#include "DecrementFactor.h"

#include <cmath>

#include "MathConstants.h"
#include "PortableMath.h"

double DecrementFactor(double xOverR, double frequencyHz, double faultSeconds) {
  const double ta = xOverR / (2 * kPi * frequencyHz);
  return std::sqrt(1 - ta / faultSeconds * PortableExpMinusOne(-2 * faultSeconds / ta));
}
