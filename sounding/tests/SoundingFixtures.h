// Electrode layouts and deterministic noise for the inversion tests.
#pragma once
#include <Eigen/Core>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Electrodes.h"

// Wenner alpha with `count` spacings log-spaced from `first` to `last` metres.
inline std::vector<Electrodes> WennerSpacings(int count, double first, double last) {
  std::vector<Electrodes> layouts;
  for (int i = 0; i < count; ++i) {
    const double a = first * std::pow(last / first, static_cast<double>(i) / (count - 1));
    layouts.push_back({0, 3 * a, a, 2 * a});
  }
  return layouts;
}

// Schlumberger with AB/2 log-spaced from `first` to `last` metres and
// MN/2 a tenth of AB/2.
inline std::vector<Electrodes> SchlumbergerSpacings(int count, double first, double last) {
  std::vector<Electrodes> layouts;
  for (int i = 0; i < count; ++i) {
    const double s = first * std::pow(last / first, static_cast<double>(i) / (count - 1));
    layouts.push_back({-s, s, -s / 10, s / 10});
  }
  return layouts;
}

// Each value times 1 + noise x (a standard normal deviate), the deviates
// from a fixed xorshift sequence by Box and Muller's method, so that every
// platform sees the same readings.
inline std::vector<double> WithRelativeNoise(const Eigen::VectorXd& exact, double noise, uint64_t seed) {
  uint64_t state = seed;
  auto uniform = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return (static_cast<double>(state >> 11) + 0.5) * 0x1p-53;
  };
  std::vector<double> noisy;
  for (Eigen::Index i = 0; i < exact.size(); ++i) {
    const double normal = std::sqrt(-2 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    noisy.push_back(exact[i] * (1 + noise * normal));
  }
  return noisy;
}
