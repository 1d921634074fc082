// The median depth of investigation, by bisection on the share of the
// signal from below a depth.
#include "InvestigationDepth.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One current electrode seen from one potential electrode: its potential
// (or, for the ideal limit, its field along the line) with the sign it
// takes in the reading.
struct SignalTerm {
  Metres distance;
  double sign;
  bool field;
};

std::vector<SignalTerm> TermsOf(const Electrodes& e) {
  std::vector<SignalTerm> terms;
  auto add = [&terms](Metres from, Metres to, double sign, bool field) {
    if (!std::isinf(from) && !std::isinf(to)) terms.push_back({std::abs(to - from), sign, field});
  };
  if (e.xM == e.xN) {
    // The field at M points away from +I at A and towards -I at B.
    add(e.xA, e.xM, e.xA < e.xM ? 1 : -1, true);
    add(e.xB, e.xM, e.xB < e.xM ? -1 : 1, true);
  } else {
    add(e.xA, e.xM, 1, false);
    add(e.xA, e.xN, -1, false);
    add(e.xB, e.xM, -1, false);
    add(e.xB, e.xN, 1, false);
  }
  return terms;
}

// The part of the signal from below depth z, up to the array's constant
// factor: 1 / sqrt(x^2 + 4 z^2) for a potential, its derivative along the
// line x / (x^2 + 4 z^2)^(3/2) for a field.
double SignalFromBelow(const std::vector<SignalTerm>& terms, Metres z) {
  double sum = 0;
  for (const SignalTerm& t : terms) {
    const double squared = t.distance * t.distance + 4 * z * z;
    const double inverseRoot = 1 / std::sqrt(squared);
    sum += t.sign * (t.field ? t.distance * inverseRoot / squared : inverseRoot);
  }
  return sum;
}

}  // namespace

Metres MedianDepthOfInvestigation(const Electrodes& electrodes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<SignalTerm> terms = TermsOf(electrodes);
  const double whole = SignalFromBelow(terms, 0);
  if (!std::isfinite(whole) || whole == 0) return nan;

  Metres longest = 0;
  for (const SignalTerm& t : terms) longest = std::max(longest, t.distance);
  // Bracket the depth where the share falls to a half, then halve the bracket.
  Metres shallow = 0;
  Metres deep = longest;
  while (SignalFromBelow(terms, deep) / whole > 0.5) {
    shallow = deep;
    deep *= 2;
    if (deep > 1e6 * longest) return nan;
  }
  for (int step = 0; step < 64; ++step) {
    const Metres middle = 0.5 * (shallow + deep);
    if (SignalFromBelow(terms, middle) / whole > 0.5) {
      shallow = middle;
    } else {
      deep = middle;
    }
  }
  return 0.5 * (shallow + deep);
}
