// Checking a sounding's readings and reducing them to a curve, once.
#include "PreparedSounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DistinctLayouts.h"
#include "InvestigationDepth.h"
#include "PortableMath.h"

namespace {

constexpr double kLn2 = 0.6931471805599453;
constexpr OhmMetres kLeastReading = 1e-305;
constexpr OhmMetres kMostReading = 1e305;
// Earth materials span some ten decades of resistivity; readings that span
// more are no sounding's, and would leave the forward model out of range.
constexpr double kWidestSpread = 1e12;
// No median depth is negative: marks a distinct layout's depth still to find.
constexpr Metres kNotYetComputed = -std::numeric_limits<double>::infinity();

std::string ReadingError(size_t index, const char* what, size_t& blamed) {
  blamed = index + 1;
  return ReadingPlace(blamed) + what;
}

bool OnTheLineOrRemote(Metres x) {
  return std::isfinite(x) || x == std::numeric_limits<double>::infinity();
}

// Why the readings cannot be inverted, or an empty text; fills the depths,
// each computed once per distinct layout, as repeated readings share theirs.
std::string CheckReadings(const DistinctLayouts& distinct, const std::vector<OhmMetres>& observed,
                          std::vector<Metres>& depths, size_t& blamed) {
  if (distinct.index.size() != observed.size()) {
    return std::to_string(distinct.index.size()) + " electrode layouts but " +
           std::to_string(observed.size()) + " apparent resistivities";
  }
  if (observed.empty()) return "the sounding has no readings";
  std::vector<Metres> distinctDepths(distinct.layouts.size(), kNotYetComputed);
  depths.reserve(observed.size());
  OhmMetres least = observed[0], most = observed[0];
  for (size_t i = 0; i < observed.size(); ++i) {
    if (!(observed[i] > 0) || !std::isfinite(observed[i])) {
      return ReadingError(i, "the apparent resistivity is not a positive finite number", blamed);
    }
    // Layers may lie a factor 1000 beyond the readings: they must stay
    // positive and finite doubles.
    if (observed[i] < kLeastReading || observed[i] > kMostReading) {
      return ReadingError(i, "the apparent resistivity lies beyond 1e-305 .. 1e305 ohm-m", blamed);
    }
    least = std::min(least, observed[i]);
    most = std::max(most, observed[i]);
    const Electrodes& e = distinct.layouts[static_cast<size_t>(distinct.index[i])];
    if (!std::isfinite(e.xA) || !std::isfinite(e.xM) || !OnTheLineOrRemote(e.xB) ||
        !OnTheLineOrRemote(e.xN)) {
      return ReadingError(i, "A and M must lie on the line, B and N on it or remote", blamed);
    }
    Metres& depth = distinctDepths[static_cast<size_t>(distinct.index[i])];
    if (depth == kNotYetComputed) depth = MedianDepthOfInvestigation(e);
    depths.push_back(depth);
    if (!std::isfinite(depths.back()))
      return ReadingError(i, "the electrodes give no signal over a uniform earth", blamed);
  }
  if (most > least * kWidestSpread)
    return "the apparent resistivities span more than 12 decades, which no layered earth gives";
  return {};
}

int BinaryScaleOf(const std::vector<OhmMetres>& observed) {
  double logSum = 0;
  for (OhmMetres rho : observed) logSum += PortableLog(rho);
  return static_cast<int>(std::floor(logSum / static_cast<double>(observed.size()) / kLn2 + 0.5));
}

}  // namespace

std::string ReadingPlace(size_t reading) { return "reading " + std::to_string(reading) + ": "; }

PreparedSounding PrepareSounding(const std::vector<Electrodes>& electrodes,
                                 std::vector<OhmMetres> observed) {
  return PrepareSounding(FindDistinctLayouts(electrodes), std::move(observed));
}

size_t ReadingAmongAll(const std::vector<LeftOutReading>& leftOut, size_t kept) {
  size_t reading = kept;
  for (const LeftOutReading& out : leftOut) {
    if (out.place < reading) ++reading;
  }
  return reading;
}

PreparedSounding PrepareSounding(DistinctLayouts layouts, std::vector<OhmMetres> observed,
                                 std::vector<LeftOutReading> leftOut) {
  PreparedSounding sounding{std::move(layouts), std::move(observed), {}, 0, 0, {}, {}, {}};
  sounding.leftOut = std::move(leftOut);
  std::vector<Metres> depths;
  sounding.error =
      CheckReadings(sounding.layouts, sounding.observed, depths, sounding.errorReading);
  if (sounding.errorReading > 0) {
    const size_t kept = sounding.errorReading;
    sounding.errorReading = ReadingAmongAll(sounding.leftOut, kept);
    sounding.error =
        ReadingPlace(sounding.errorReading) + sounding.error.substr(ReadingPlace(kept).size());
  }
  if (!sounding.error.empty()) return sounding;
  sounding.binaryScale = BinaryScaleOf(sounding.observed);
  std::vector<OhmMetres> scaled;
  scaled.reserve(sounding.observed.size());
  for (OhmMetres rho : sounding.observed) scaled.push_back(std::ldexp(rho, -sounding.binaryScale));
  sounding.curve = SoundingCurveOf(depths, scaled);
  // A big sounding's copies are let go one by one, so that no two of them
  // are held at once more than need be.
  depths = {};
  sounding.scaled =
      Eigen::Map<const Eigen::VectorXd>(scaled.data(), static_cast<Eigen::Index>(scaled.size()));
  return sounding;
}
