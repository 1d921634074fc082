#include "RoundSteps.h"

double RoundStep(double range, int most) {
  constexpr double kMultiples[] = {1, 2, 2.5, 5};
  double decade = 1;
  while (decade * most > range) decade /= 10;  // now at or below the step
  while (decade * 10 * most <= range) decade *= 10;
  for (double multiple : kMultiples) {
    if (multiple * decade * most >= range) return multiple * decade;
  }
  return 10 * decade;
}
