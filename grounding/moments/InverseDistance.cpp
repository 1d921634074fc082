#include "InverseDistance.h"

#include <algorithm>
#include <cmath>

#include "PortableMath.h"

const double kGaussNodes[4] = {0.0694318442029737, 0.3300094782075719, 0.6699905217924281,
                               0.9305681557970263};
const double kGaussWeights[4] = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731,
                                 0.1739274225687269};

namespace {

// ... and three points.
constexpr double kThreeNodes[3] = {0.1127016653792583, 0.5, 0.8872983346207417};
constexpr double kThreeWeights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
// The pieces of the field segment, as fractions from the end nearer the source.
constexpr double kGradedPieces[] = {0, 1.0 / 64, 1.0 / 16, 1.0 / 4, 1};

// u asinh(u / d) - sqrt(u^2 + d^2): twice integrated 1 / sqrt(u^2 + d^2).
double TwiceIntegrated(double u, double d) {
  u = std::fabs(u);
  return u * Asinh(u / d) - std::sqrt(u * u + d * d);
}

double ParallelMean(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2, Metres lift) {
  const Metres fieldLength = Length(p2 - p1), sourceLength = Length(q2 - q1);
  const Vector3 along = (1 / fieldLength) * (p2 - p1);
  double t1 = Dot(q1 - p1, along), t2 = Dot(q2 - p1, along);
  if (t1 > t2) std::swap(t1, t2);
  const Vector3 across = (q1 - p1) - Dot(q1 - p1, along) * along;
  const Metres d = std::sqrt(Dot(across, across) + lift * lift);
  const double sum = TwiceIntegrated(fieldLength - t1, d) - TwiceIntegrated(-t1, d) -
                     TwiceIntegrated(fieldLength - t2, d) + TwiceIntegrated(-t2, d);
  return sum / (fieldLength * sourceLength);
}

double GradedMean(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2, Metres lift) {
  const Vector3 middle = 0.5 * (q1 + q2);
  if (Length(p2 - middle) < Length(p1 - middle)) std::swap(p1, p2);
  double sum = 0;
  for (int piece = 0; piece + 1 < 5; ++piece) {
    const double from = kGradedPieces[piece], width = kGradedPieces[piece + 1] - from;
    for (int k = 0; k < 4; ++k)
      sum += width * kGaussWeights[k] *
             MeanInverseDistance(PointBetween(p1, p2, from + width * kGaussNodes[k]), q1, q2, lift);
  }
  return sum;
}

}  // namespace

double Asinh(double x) {
  const double magnitude = std::fabs(x);
  const double value = PortableLog(magnitude + std::sqrt(magnitude * magnitude + 1));
  return x < 0 ? -value : value;
}

double MeanInverseDistance(Vector3 p, Vector3 a, Vector3 b, Metres lift) {
  const Metres length = Length(b - a);
  const Metres ra = std::sqrt(Dot(p - a, p - a) + lift * lift);
  const Metres rb = std::sqrt(Dot(p - b, p - b) + lift * lift);
  return PortableLog((ra + rb + length) / (ra + rb - length)) / length;
}

double MeanInverseDistanceBetween(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2, Metres lift) {
  const Vector3 normal = Cross(p2 - p1, q2 - q1);
  const bool parallel =
      Dot(normal, normal) <= 1e-18 * Dot(p2 - p1, p2 - p1) * Dot(q2 - q1, q2 - q1);
  return parallel ? ParallelMean(p1, p2, q1, q2, lift) : GradedMean(p1, p2, q1, q2, lift);
}

double MeanInverseDistanceByGauss(Vector3 p, Vector3 a, Vector3 b) {
  double sum = 0;
  for (int k = 0; k < 3; ++k)
    sum += kThreeWeights[k] / Length(p - PointBetween(a, b, kThreeNodes[k]));
  return sum;
}

double MeanInverseDistanceByGauss(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    const Vector3 p = PointBetween(p1, p2, kThreeNodes[i]);
    for (int j = 0; j < 3; ++j)
      sum += kThreeWeights[i] * kThreeWeights[j] / Length(p - PointBetween(q1, q2, kThreeNodes[j]));
  }
  return sum;
}
