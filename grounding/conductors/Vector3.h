// Points and directions in the soil as vectors: x, y across the surface and z
// the depth, all in metres.
#pragma once
#include <cmath>

#include "GroundConductor.h"

struct Vector3 {
  double x, y, z;
};

inline Vector3 VectorOf(const BuriedPoint& p) { return {p.x, p.y, p.depth}; }
inline BuriedPoint BuriedPointOf(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(double s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Length(Vector3 a) { return std::sqrt(Dot(a, a)); }
inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The point a fraction t of the way from a to b.
inline Vector3 PointBetween(Vector3 a, Vector3 b, double t) { return a + t * (b - a); }
