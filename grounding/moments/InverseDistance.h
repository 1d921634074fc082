// Means of 1 / distance over straight segments: the potential of a uniform
// line of current, the building block of the method of moments (a thin-wire
// Galerkin method, as in Heppe, "Computation of potential at surface above an
// energized grid or other electrode...", IEEE Trans. PAS-98(6), 1979).
// Field points are lifted off a source's axis by `lift` metres (a conductor's
// radius), so that a segment's potential on its own surface is finite.
#pragma once

#include "Vector3.h"

// Gauss-Legendre nodes on [0, 1] and their weights, four points: exact for
// polynomials of degree 7.
extern const double kGaussNodes[4];
extern const double kGaussWeights[4];

// asinh x, from the portable logarithm.
//   Asinh(0) -> 0;  Asinh(0.75) -> ln 2
double Asinh(double x);

// The mean of 1 / distance from p to the points of segment a -> b, in 1/m:
//   ln((ra + rb + L) / (ra + rb - L)) / L,  ra = sqrt(|p - a|^2 + lift^2).
//   p 1 m off the middle of a 2 m segment, lift 0 -> asinh(1) = 0.881373587019543
double MeanInverseDistance(Vector3 p, Vector3 a, Vector3 b, Metres lift);

// The mean of 1 / distance over the points of field segment p1 -> p2 and
// source segment q1 -> q2. Parallel segments in closed form (with
// F(u) = u asinh(u / d) - sqrt(u^2 + d^2), d the distance between their lines,
// lifted); others by Gauss-Legendre over the field segment, on pieces graded
// towards its end nearer the source, of the exact mean over the source.
//   a 1 m segment with itself, lift 0.005 m -> 2 (asinh(200) - sqrt(1 + 0.005^2) + 0.005)
double MeanInverseDistanceBetween(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2, Metres lift);

// The mean of 1 / distance from p to the points of segment a -> b by 3
// Gauss-Legendre points along it, for a point at least twice the segment's
// length from its middle: within 1e-5 there.
//   p 2 m along the axis from the middle of a 1 m segment -> 0.51082251 (exact ln(5/3) =
//   0.51082562)
double MeanInverseDistanceByGauss(Vector3 p, Vector3 a, Vector3 b);

// The mean over two segments by 3 x 3 Gauss-Legendre points, for segments whose middles lie
// at least three times the longer one's length apart: within 1e-5 there.
//   two parallel 1 m segments 3 m apart, side by side -> 0.33034506 (exact 0.33034498)
double MeanInverseDistanceByGauss(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2);
