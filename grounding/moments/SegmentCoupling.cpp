#include "SegmentCoupling.h"

#include <algorithm>
#include <cmath>

#include "InverseDistance.h"
#include "LayerInterfaces.h"
#include "MathConstants.h"

namespace {

constexpr double kFarInLengths = 8;
constexpr double kExactAtSurfaceInLengths = 2;
constexpr double kExactInLengths = 3;

Vector3 MiddleOf(const Segment& s) { return 0.5 * (VectorOf(s.from) + VectorOf(s.to)); }

std::vector<Metres> DistinctDepths(const std::vector<Segment>& segments) {
  std::vector<Metres> depths;
  for (const Segment& s : segments) depths.push_back(MiddleOf(s).z);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  depths.insert(depths.begin(), 0.0);
  return depths;
}

Vector3 Mirrored(Vector3 p, const PointImage& image) {
  return {p.x, p.y, image.depthSign * p.z + image.depthOffset};
}

// Whether an interface lies within `reach` of a segment's depths.
bool NearInterface(const LayeredEarth& soil, Vector3 from, Vector3 to, Metres reach) {
  for (Metres depth : InterfaceDepths(soil))
    if (depth > std::min(from.z, to.z) - reach && depth < std::max(from.z, to.z) + reach)
      return true;
  return false;
}

}  // namespace

SegmentCoupling::SegmentCoupling(const LayeredEarth& soil, const std::vector<Segment>& segments,
                                 Metres reach)
    : depths_(DistinctDepths(segments)),
      resistivity_(soil.resistivity),
      table_(soil, depths_, reach) {
  const bool series = SeriesIsShort(soil);
  for (const Segment& s : segments) {
    const Vector3 from = VectorOf(s.from), to = VectorOf(s.to), centre = MiddleOf(s);
    const Metres length = Length(to - from);
    const int depth = static_cast<int>(
        std::lower_bound(depths_.begin() + 1, depths_.end(), centre.z) - depths_.begin());
    pieces_.push_back({from, to, centre, length, s.radius, LayerAt(soil, centre.z), depth,
                       series && NearInterface(soil, from, to, length),
                       series && soil.thickness[0] < 2 * length});
  }
  const int layers = static_cast<int>(soil.resistivity.size());
  for (int source = 0; source < layers; ++source) {
    nearest_.push_back(NearestImages(soil.resistivity[source]));
    interfaces_.emplace_back();
    if (series) series_.emplace_back();
    for (int field = 0; field < layers; ++field) {
      interfaces_.back().push_back(InterfaceImages(soil, source, field));
      if (series) series_.back().push_back(PointImages(soil, source, field));
    }
  }
}

double SegmentCoupling::InterfacesAsPoints(Vector3 field, int fieldLayer,
                                           const Piece& source) const {
  double sum = 0;
  for (const PointImage& image : interfaces_[source.layer][fieldLayer])
    sum += image.weight / Length(field - Mirrored(source.centre, image));
  return sum;
}

double SegmentCoupling::AsPoints(Vector3 field, int fieldLayer, int fieldDepth,
                                 const Piece& source) const {
  const double dx = field.x - source.centre.x, dy = field.y - source.centre.y;
  const double r2 = dx * dx + dy * dy;
  const double below = field.z - source.centre.z, above = field.z + source.centre.z;
  const double nearest = 1 / std::sqrt(r2 + below * below) + 1 / std::sqrt(r2 + above * above);
  return resistivity_[source.layer] * nearest + InterfacesAsPoints(field, fieldLayer, source) +
         table_.Remainder(fieldDepth, source.depth, std::sqrt(r2));
}

// At a point (p1 and p2 one, as on the surface) its four field nodes are
// that point, whose remainders are looked up once: the sum and its order
// are the same.
double SegmentCoupling::MeanRemainder(Vector3 p1, Vector3 p2, int fieldDepth,
                                      const Piece& source) const {
  const bool atPoint = p1.x == p2.x && p1.y == p2.y && p1.z == p2.z;
  double remainders[4];
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = PointBetween(p1, p2, kGaussNodes[i]);
    for (int j = 0; j < 4; ++j) {
      if (i == 0 || !atPoint) {
        const Vector3 q = PointBetween(source.from, source.to, kGaussNodes[j]);
        const double dx = p.x - q.x, dy = p.y - q.y;
        remainders[j] = table_.Remainder(fieldDepth, source.depth, std::sqrt(dx * dx + dy * dy));
      }
      sum += kGaussWeights[i] * kGaussWeights[j] * remainders[j];
    }
  }
  return sum;
}

template <typename Exact>
double SegmentCoupling::OverImages(Vector3 p1, Vector3 p2, int fieldLayer, int fieldDepth,
                                   const Piece& source, bool besideInterface, Metres far,
                                   Exact exact) const {
  const Vector3 field = 0.5 * (p1 + p2);
  double sum = 0;
  auto add = [&](const PointImage& image) {
    const Vector3 centre = Mirrored(source.centre, image);
    const Metres distance = Length(field - centre);
    sum += image.weight * (distance > far
                               ? 1 / distance
                               : exact(Mirrored(source.from, image), Mirrored(source.to, image)));
  };
  if (besideInterface) {
    for (const PointImage& image : series_[source.layer][fieldLayer]) add(image);
    return sum;
  }
  for (const PointImage& image : nearest_[source.layer]) add(image);
  for (const PointImage& image : interfaces_[source.layer][fieldLayer]) add(image);
  return sum + MeanRemainder(p1, p2, fieldDepth, source);
}

Ohms SegmentCoupling::Between(int field, int source) const {
  const Piece& f = pieces_[field];
  const Piece& s = pieces_[source];
  const Metres far = kFarInLengths * std::max(f.length, s.length);
  if (field != source && Dot(f.centre - s.centre, f.centre - s.centre) > far * far)
    return AsPoints(f.centre, f.layer, f.depth, s) / kFourPi;
  const bool beside = f.besideInterface || s.besideInterface;
  const Metres exactReach = kExactInLengths * std::max(f.length, s.length);
  const double sum =
      OverImages(f.from, f.to, f.layer, f.depth, s, beside, far, [&](Vector3 q1, Vector3 q2) {
        const Vector3 apart = f.centre - 0.5 * (q1 + q2);
        return Dot(apart, apart) > exactReach * exactReach
                   ? MeanInverseDistanceByGauss(f.from, f.to, q1, q2)
                   : MeanInverseDistanceBetween(f.from, f.to, q1, q2, f.radius);
      });
  return sum / kFourPi;
}

Ohms SegmentCoupling::AtSurface(double x, double y, int source) const {
  const Piece& s = pieces_[source];
  const Vector3 point{x, y, 0};
  const Metres distance = Length(point - s.centre);
  if (distance > kFarInLengths * s.length) return AsPoints(point, 0, 0, s) / kFourPi;
  if (distance > kExactAtSurfaceInLengths * s.length && !s.seriesAtSurface) {
    // The source and its mirror are equally far from a point on the surface;
    // the interfaces' images lie no nearer to it than the source.
    const double sum = MeanInverseDistanceByGauss(point, s.from, s.to);
    double interfaces = 0;
    for (const PointImage& image : interfaces_[s.layer][0])
      interfaces += image.weight * MeanInverseDistanceByGauss(point, Mirrored(s.from, image),
                                                              Mirrored(s.to, image));
    return (2 * resistivity_[s.layer] * sum + interfaces + MeanRemainder(point, point, 0, s)) /
           kFourPi;
  }
  // A point on the axis of a source that reaches the surface would lie at no
  // distance from it: it is seen from the conductor's radius, as its own
  // surface sees it.
  const Metres lift = std::min(s.from.z, s.to.z) > 0 ? 0 : s.radius;
  const double sum =
      OverImages(point, point, 0, 0, s, s.seriesAtSurface, kFarInLengths * s.length,
                 [&](Vector3 q1, Vector3 q2) { return MeanInverseDistance(point, q1, q2, lift); });
  return sum / kFourPi;
}

double SegmentCoupling::CurrentTimesCoupling(double x, double y, Amperes current,
                                             int segment) const {
  const Piece& s = pieces_[segment];
  const double dx = x - s.centre.x, dy = y - s.centre.y;
  const double r2 = dx * dx + dy * dy;
  const double far = kFarInLengths * s.length;
  if (r2 + s.centre.z * s.centre.z <= far * far) return current * AtSurface(x, y, segment);
  const double points = 2 * resistivity_[s.layer] / std::sqrt(r2 + s.centre.z * s.centre.z) +
                        InterfacesAsPoints({x, y, 0}, 0, s) +
                        table_.Remainder(0, s.depth, std::sqrt(r2));
  return current * (points / kFourPi);
}

Volts SegmentCoupling::AtSurface(double x, double y, const std::vector<Amperes>& currents) const {
  double sum = 0;
  for (int j = 0; j < SegmentCount(); ++j) sum += CurrentTimesCoupling(x, y, currents[j], j);
  return sum;
}

Volts SegmentCoupling::AtSurface(double x, double y, const std::vector<Amperes>& currents,
                                 const std::vector<int>& which) const {
  double sum = 0;
  for (int j : which) sum += CurrentTimesCoupling(x, y, currents[j], j);
  return sum;
}
