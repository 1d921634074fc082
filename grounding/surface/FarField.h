// The potential of far segments over a small rectangle of the surface, where
// it is smooth: computed at n x n points across the rectangle and
// interpolated by polynomials of degree n - 1 in x and y.
#pragma once
#include <vector>

#include "SurfacePotential.h"

// The segments within `margin` of a rectangle (beyond its half-diagonal
// from its centre, and half their length) go to `near`, the others to `far`.
void SplitByDistance(const SegmentCoupling& coupling, const std::vector<int>& from,
                     SurfacePoint low, SurfacePoint high, Metres margin, std::vector<int>& near,
                     std::vector<int>& far);

// Interpolation points per side of a tile of samples and of a block of tiles
// (SurfaceSampling.h); a LocalPotential interpolates as a tile does.
constexpr int kTileNodes = 5;
constexpr int kBlockNodes = 7;
// The most points per side an Interpolant takes: its weights are arrays this long.
constexpr int kMostNodes = 7;
static_assert(kTileNodes <= kMostNodes && kBlockNodes <= kMostNodes,
              "an interpolant's weight arrays hold every node of a tile and of a block");
// Segments farther than this from a tile or patch are interpolated over it.
constexpr Metres kNearMargin = 10;

// The polynomial through values at n x n points spread evenly over a
// rectangle (Lagrange's form in x and in y); zero when there are none.
class Interpolant {
 public:
  Interpolant() = default;

  template <typename Value>
  Interpolant(SurfacePoint low, SurfacePoint high, int n, Value value)
      : low_(low), high_(high), n_(n), values_(static_cast<size_t>(n) * n) {
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        values_[a * n + b] = value(SurfacePoint{low.x + (high.x - low.x) * a / (n - 1),
                                                low.y + (high.y - low.y) * b / (n - 1)});
  }

  double At(SurfacePoint p) const {
    if (n_ == 0) return 0;
    double wx[kMostNodes], wy[kMostNodes];
    Weights((n_ - 1) * (p.x - low_.x) / (high_.x - low_.x), wx);
    Weights((n_ - 1) * (p.y - low_.y) / (high_.y - low_.y), wy);
    double sum = 0;
    for (int a = 0; a < n_; ++a)
      for (int b = 0; b < n_; ++b) sum += wx[a] * wy[b] * values_[a * n_ + b];
    return sum;
  }

 private:
  void Weights(double t, double* weights) const {
    for (int a = 0; a < n_; ++a) {
      double w = 1;
      for (int b = 0; b < n_; ++b)
        if (b != a) w *= (t - b) / (a - b);
      weights[a] = w;
    }
  }

  SurfacePoint low_{}, high_{};
  int n_ = 0;
  std::vector<double> values_;
};

// The potential over a rectangle: the segments within kNearMargin of it summed
// at each point, the farther ones interpolated from kTileNodes x kTileNodes
// points, as in the tiles of SampleSurface.
class LocalPotential {
 public:
  LocalPotential(const SurfacePotential& potential, SurfacePoint low, SurfacePoint high);

  // p within the rectangle.
  Volts At(SurfacePoint p) const { return potential_.At(p, near_) + far_.At(p); }
  bool Covers(SurfacePoint p) const {
    return p.x >= low_.x && p.x <= high_.x && p.y >= low_.y && p.y <= high_.y;
  }

 private:
  const SurfacePotential& potential_;
  SurfacePoint low_, high_;
  std::vector<int> near_;
  Interpolant far_;
};
