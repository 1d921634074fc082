#include "TouchAndStep.h"

#include <algorithm>
#include <cmath>

#include "FarField.h"
#include "ForEachInParallel.h"

namespace {

constexpr Metres kStepLength = 1;

// The best of the points around `centre` within +-reach, `count` each way.
template <typename Value>
SurfacePoint BestAround(SurfacePoint centre, Metres reach, int count, Value value) {
  const int side = 2 * count + 1;
  std::vector<double> values(static_cast<size_t>(side) * side);
  auto pointAt = [&](int k) {
    return SurfacePoint{centre.x + reach * (k % side - count) / count,
                        centre.y + reach * (k / side - count) / count};
  };
  ForEachInParallel(side, [&](int row) {
    for (int column = 0; column < side; ++column)
      values[row * side + column] = value(pointAt(row * side + column));
  });
  const auto best = std::max_element(values.begin(), values.end());
  return pointAt(static_cast<int>(best - values.begin()));
}

bool InRectangle(const SurfaceSamples& s, SurfacePoint p) {
  const double eps = 1e-9;
  return p.x >= s.origin.x - eps && p.y >= s.origin.y - eps &&
         p.x <= s.origin.x + (s.columns - 1) * s.spacingX + eps &&
         p.y <= s.origin.y + (s.rows - 1) * s.spacingY + eps;
}

// A unit vector from t = tan(angle / 2), rational in t so that every platform
// computes the same bits.
SurfacePoint Direction(double t) { return {(1 - t * t) / (1 + t * t), 2 * t / (1 + t * t)}; }

struct StepPair {
  Volts step;
  SurfacePoint middle;
  double t;
};

using PairFilter = std::function<bool(SurfacePoint, SurfacePoint)>;

// The pair 1 m apart about `middle` in direction t, its step -1 when an end
// lies outside the samples or the pair does not count; potential(p) gives the
// potential at p.
template <typename Potential>
StepPair PairAt(const Potential& potential, const SurfaceSamples& samples, const PairFilter& counts,
                SurfacePoint middle, double t) {
  const SurfacePoint u = Direction(t);
  const SurfacePoint p{middle.x - u.x * kStepLength / 2, middle.y - u.y * kStepLength / 2};
  const SurfacePoint q{middle.x + u.x * kStepLength / 2, middle.y + u.y * kStepLength / 2};
  if (!InRectangle(samples, p) || !InRectangle(samples, q) || !counts(p, q)) return {-1, middle, t};
  return {std::fabs(potential(p) - potential(q)), middle, t};
}

// tan(angle / 2) for the last of the directions the candidates start in, 157.5 degrees.
constexpr double kLastDirection = 5.027339492125848;

// A direction parameter kept within a half-turn, angles of -22.5 to 157.5
// degrees, which holds every candidate's: beyond, t -> -1/t turns the pair
// end for end, the same pair.
double WithinHalfTurn(double t) {
  return t > kLastDirection || t <= -1 / kLastDirection ? -1 / t : t;
}

constexpr Metres kClimbReach = 1.5;  // the square a climb searches, about its start

// Compass search from a pair: moves of the middle along x and y and of t,
// taken while they raise the step, halved when none does, down to 4 mm. The
// middle stays within kClimbReach of the start, t within a half-turn, and at
// each size no more moves are taken than would cross that square along x and
// along y and turn through the half-turn once, so the search ends whatever
// the potentials. Within the square the potential of the segments more than
// 10 m away is interpolated (LocalPotential).
StepPair Climb(const SurfacePotential& exact, const SurfaceSamples& samples,
               const PairFilter& counts, StepPair best) {
  const double x = best.middle.x, y = best.middle.y;
  const LocalPotential local(exact, {x - kClimbReach, y - kClimbReach},
                             {x + kClimbReach, y + kClimbReach});
  auto potential = [&](SurfacePoint p) { return local.Covers(p) ? local.At(p) : exact.At(p); };
  auto pairAt = [&](SurfacePoint middle, double t) {
    if (!local.Covers(middle)) return StepPair{-1, middle, t};
    return PairAt(potential, samples, counts, middle, WithinHalfTurn(t));
  };
  best = pairAt(best.middle, WithinHalfTurn(best.t));
  for (double move = 0.25, turn = 0.1; move >= 4e-3; move /= 2, turn /= 2) {
    const double halfTurnInT = kLastDirection + 1 / kLastDirection;
    const int mostMoves =
        static_cast<int>(std::ceil(2 * (2 * kClimbReach / move) + halfTurnInT / turn));
    for (int moves = 0; moves < mostMoves; ++moves) {
      const StepPair tries[6] = {pairAt({best.middle.x + move, best.middle.y}, best.t),
                                 pairAt({best.middle.x - move, best.middle.y}, best.t),
                                 pairAt({best.middle.x, best.middle.y + move}, best.t),
                                 pairAt({best.middle.x, best.middle.y - move}, best.t),
                                 pairAt(best.middle, best.t + turn),
                                 pairAt(best.middle, best.t - turn)};
      bool raised = false;
      for (const StepPair& pair : tries)
        if (pair.step > best.step) best = pair, raised = true;
      if (!raised) break;
    }
  }
  return best;
}

// The potential between samples, bilinear.
Volts Interpolated(const SurfaceSamples& s, SurfacePoint p) {
  const double u = (p.x - s.origin.x) / s.spacingX, v = (p.y - s.origin.y) / s.spacingY;
  const int i = std::clamp(static_cast<int>(u), 0, s.columns - 2);
  const int j = std::clamp(static_cast<int>(v), 0, s.rows - 2);
  const double a = u - i, b = v - j;
  return (1 - b) * ((1 - a) * s.At(i, j) + a * s.At(i + 1, j)) +
         b * ((1 - a) * s.At(i, j + 1) + a * s.At(i + 1, j + 1));
}

constexpr int kDirections = 8;
// tan(angle / 2) for angles of 0, 22.5, ... 157.5 degrees.
constexpr double kT[kDirections] = {0, 0.198912367379658, 0.414213562373095, 0.668178637919299,
                                    1, 1.496605762665489, 2.414213562373095, kLastDirection};
constexpr Metres kApart = 2;  // between the candidates a search refines

bool ApartFrom(const std::vector<StepPair>& chosen, const StepPair& pair) {
  for (const StepPair& c : chosen) {
    const double dx = pair.middle.x - c.middle.x, dy = pair.middle.y - c.middle.y;
    if (dx * dx + dy * dy < kApart * kApart) return false;
  }
  return true;
}

// The best pair from a band of sample rows [r0, r1), apart from those chosen:
// pairs 1 m apart from each sample in eight directions, the far end's
// potential interpolated, taken in the samples' order, row by row and then by
// direction, the first of equal steps kept. found false when none is apart.
struct BandBest {
  bool found;
  StepPair pair;
};

BandBest BestInBand(const SurfaceSamples& samples, const PairFilter& counts, int r0, int r1,
                    const std::vector<StepPair>& chosen) {
  BandBest best{false, {}};
  for (int row = r0; row < r1; ++row)
    for (int column = 0; column < samples.columns; ++column) {
      const SurfacePoint p = samples.PointAt(column, row);
      for (double t : kT) {
        const SurfacePoint u = Direction(t);
        const SurfacePoint q{p.x + u.x * kStepLength, p.y + u.y * kStepLength};
        if (!InRectangle(samples, q) || !counts(p, q)) continue;
        const StepPair pair{std::fabs(samples.At(column, row) - Interpolated(samples, q)),
                            {(p.x + q.x) / 2, (p.y + q.y) / 2},
                            t};
        if ((!best.found || pair.step > best.pair.step) && ApartFrom(chosen, pair))
          best = {true, pair};
      }
    }
  return best;
}

// The best few pairs over all the samples, each the best of those at least
// 2 m from the ones before, to refine. The samples are searched in bands of
// rows that keep only their best, so that the memory grows with the bands and
// not with the samples: once a pair is chosen, only the bands whose best lies
// near it are searched again. Bands are taken in the samples' order and the
// first of equal steps kept, so the pairs are those of one search over all.
std::vector<StepPair> StepCandidates(const SurfaceSamples& samples, const PairFilter& counts) {
  constexpr size_t kCandidates = 6;
  constexpr int kBandRows = 16;
  const int bands = (samples.rows + kBandRows - 1) / kBandRows;
  std::vector<BandBest> bandBest(bands);
  std::vector<StepPair> chosen;
  std::vector<int> stale(bands);
  for (int band = 0; band < bands; ++band) stale[band] = band;
  while (true) {
    ForEachInParallel(static_cast<int>(stale.size()), [&](int k) {
      const int r0 = stale[k] * kBandRows;
      bandBest[stale[k]] =
          BestInBand(samples, counts, r0, std::min(r0 + kBandRows, samples.rows), chosen);
    });
    const BandBest* best = nullptr;
    for (const BandBest& b : bandBest)
      if (b.found && (best == nullptr || b.pair.step > best->pair.step)) best = &b;
    if (best == nullptr) break;
    chosen.push_back(best->pair);
    if (chosen.size() == kCandidates) break;
    stale.clear();
    for (int band = 0; band < bands; ++band)
      if (bandBest[band].found && !ApartFrom({chosen.back()}, bandBest[band].pair))
        stale.push_back(band);
  }
  return chosen;
}

}  // namespace

MaximumTouch FindMaximumTouch(const SurfacePotential& potential, const SurfaceSamples& samples,
                              const std::vector<SurfacePoint>& area, Volts gpr) {
  return FindMaximumTouch(potential, samples, area, gpr, [](SurfacePoint) { return true; });
}

MaximumTouch FindMaximumTouch(const SurfacePotential& potential, const SurfaceSamples& samples,
                              const std::vector<SurfacePoint>& area, Volts gpr,
                              const std::function<bool(SurfacePoint)>& counts) {
  // The first corner, which is in the area, where it counts: no touch
  // voltage then stays at a value none reaches; -1 where none counts.
  MaximumTouch best{-1, {}};
  if (counts(area[0])) best = {gpr - potential.At(area[0]), area[0]};
  for (int row = 0; row < samples.rows; ++row)
    for (int column = 0; column < samples.columns; ++column) {
      const SurfacePoint p = samples.PointAt(column, row);
      if (InsidePolygon(area, p) && counts(p) && gpr - samples.At(column, row) > best.touch)
        best = {gpr - samples.At(column, row), p};
    }
  for (const SurfacePoint& corner : area)
    if (counts(corner) && gpr - potential.At(corner) > best.touch)
      best = {gpr - potential.At(corner), corner};
  if (best.touch < 0) return best;
  auto touchIn = [&](SurfacePoint p) {
    return InsidePolygon(area, p) && counts(p) ? gpr - potential.At(p) : -1.0;
  };
  const Metres spacing = std::max(samples.spacingX, samples.spacingY);
  for (Metres reach : {spacing, spacing / 10}) {
    const SurfacePoint at = BestAround(best.at, reach, 10, touchIn);
    const Volts touch = touchIn(at);
    if (touch > best.touch) best = {touch, at};
  }
  return best;
}

MaximumStep FindMaximumStep(const SurfacePotential& potential, const SurfaceSamples& samples) {
  return FindMaximumStep(potential, samples, [](SurfacePoint, SurfacePoint) { return true; });
}

MaximumStep FindMaximumStep(const SurfacePotential& potential, const SurfaceSamples& samples,
                            const PairFilter& counts) {
  const std::vector<StepPair> candidates = StepCandidates(samples, counts);
  StepPair best{-1, samples.origin, 0};
  std::vector<StepPair> climbed(candidates.size());
  ForEachInParallel(static_cast<int>(candidates.size()),
                    [&](int k) { climbed[k] = Climb(potential, samples, counts, candidates[k]); });
  for (const StepPair& pair : climbed)
    if (pair.step > best.step) best = pair;
  if (best.step < 0) return {-1, samples.origin, samples.origin};
  const SurfacePoint u = Direction(best.t);
  SurfacePoint p{best.middle.x - u.x / 2, best.middle.y - u.y / 2};
  SurfacePoint q{best.middle.x + u.x / 2, best.middle.y + u.y / 2};
  const Volts vp = potential.At(p), vq = potential.At(q);
  if (vp < vq) std::swap(p, q);
  return {std::fabs(vp - vq), p, q};
}
