#include "PointImages.h"

#include <algorithm>
#include <cmath>

#include "LayerInterfaces.h"
#include "PortableMath.h"

namespace {

constexpr double kSmallestReflection = 1e-7;
constexpr double kMostReflections = 100;

// The images of one source and field layer pair in two layers, as above.
std::vector<PointImage> TwoLayerImages(OhmMetres rho1, OhmMetres rho2, Metres h, int sourceLayer,
                                       int fieldLayer) {
  const double k = ReflectionCoefficient(rho1, rho2);
  std::vector<PointImage> images;
  if (sourceLayer == 0 && fieldLayer == 0) {
    images = NearestImages(rho1);
    double power = k;
    for (int n = 1; std::fabs(power) >= kSmallestReflection; ++n, power *= k) {
      const Metres offset = 2 * n * h;
      const OhmMetres weight = rho1 * power;
      images.push_back({weight, -1, offset});
      images.push_back({weight, +1, offset});
      images.push_back({weight, +1, -offset});
      images.push_back({weight, -1, -offset});
    }
  } else if (sourceLayer != fieldLayer) {
    // Source above: images at zs - 2nh and -zs - 2nh. Source below: by
    // reciprocity, at zs + 2nh and -zs - 2nh.
    const double direction = sourceLayer == 0 ? -1 : 1;
    double power = 1;
    for (int n = 0; n == 0 || std::fabs(power) >= kSmallestReflection; ++n, power *= k) {
      const OhmMetres weight = rho1 * (1 + k) * power;
      images.push_back({weight, +1, direction * 2 * n * h});
      images.push_back({weight, -1, -2 * n * h});
    }
  } else {
    images.push_back({rho2, +1, 0});
    images.push_back({-k * rho2, -1, 2 * h});
    double power = 1;
    for (int n = 0; n == 0 || std::fabs(power) >= kSmallestReflection; ++n, power *= k)
      images.push_back({(1 - k * k) * rho2 * power, -1, -2 * n * h});
  }
  return images;
}

// Takes each of `taken` away from `images`: an image at the same place loses
// its weight (and goes where nothing is left), any other goes in negated.
void TakeAway(std::vector<PointImage>& images, const std::vector<PointImage>& taken) {
  for (const PointImage& near : taken) {
    auto same = [&](const PointImage& image) {
      return image.depthSign == near.depthSign && image.depthOffset == near.depthOffset;
    };
    const auto match = std::find_if(images.begin(), images.end(), same);
    if (match == images.end())
      images.push_back({-near.weight, near.depthSign, near.depthOffset});
    else if ((match->weight -= near.weight) == 0)
      images.erase(match);
  }
}

}  // namespace

double ReflectionCoefficient(OhmMetres from, OhmMetres to) {
  if (from > to) return -ReflectionCoefficient(to, from);
  const double ratio = from / to;
  return (1 - ratio) / (1 + ratio);
}

double Transmission(OhmMetres from, OhmMetres to) { return 2 / (1 + from / to); }

std::vector<PointImage> NearestImages(OhmMetres sourceResistivity) {
  return {{sourceResistivity, +1, 0}, {sourceResistivity, -1, 0}};
}

std::vector<PointImage> PointImages(const LayeredEarth& soil, int sourceLayer, int fieldLayer) {
  if (soil.resistivity.size() == 1) return NearestImages(soil.resistivity[0]);
  return TwoLayerImages(soil.resistivity[0], soil.resistivity[1], soil.thickness[0], sourceLayer,
                        fieldLayer);
}

std::vector<PointImage> InterfaceImages(const LayeredEarth& soil, int sourceLayer, int fieldLayer) {
  const std::vector<OhmMetres>& rho = soil.resistivity;
  const std::vector<Metres> interfaces = InterfaceDepths(soil);
  const int i = sourceLayer, j = fieldLayer, last = static_cast<int>(rho.size()) - 1;
  // The transmissions from layer `from` to layer `to`, 1 within a layer.
  auto passed = [&](int from, int to) {
    const int step = to > from ? 1 : -1;
    double product = 1;
    for (int layer = from; layer != to; layer += step)
      product *= Transmission(rho[layer], rho[layer + step]);
    return product;
  };
  std::vector<PointImage> images;
  auto add = [&](OhmMetres weight, double sign, Metres offset) {
    if (weight != 0) images.push_back({weight, sign, offset});
  };
  const OhmMetres direct = rho[i] * passed(i, j);
  add(direct - rho[i], +1, 0);
  add(i == 0 || j == 0 ? direct - rho[i] : -rho[i], -1, 0);
  // Interface m lies between layers m and m + 1, below both points or above.
  for (int m = std::max(i, j); m < last; ++m) {
    const OhmMetres weight =
        rho[i] * passed(i, m) * ReflectionCoefficient(rho[m], rho[m + 1]) * passed(m, j);
    add(weight, -1, 2 * interfaces[m]);
    if (j == 0) add(weight, +1, -2 * interfaces[m]);
  }
  for (int m = 1; m <= std::min(i, j); ++m)
    add(rho[i] * passed(i, m) * ReflectionCoefficient(rho[m], rho[m - 1]) * passed(m, j), -1,
        2 * interfaces[m - 1]);
  return images;
}

std::vector<PointImage> ImagesBeyondNearest(const LayeredEarth& soil, int sourceLayer,
                                            int fieldLayer) {
  std::vector<PointImage> images = PointImages(soil, sourceLayer, fieldLayer);
  TakeAway(images, NearestImages(soil.resistivity[sourceLayer]));
  TakeAway(images, InterfaceImages(soil, sourceLayer, fieldLayer));
  return images;
}

bool SeriesIsShort(const LayeredEarth& soil) {
  if (soil.resistivity.size() != 2) return false;
  const double k = ReflectionCoefficient(soil.resistivity[0], soil.resistivity[1]);
  return std::fabs(k) <= PortableExp(PortableLog(kSmallestReflection) / kMostReflections);
}

double SumOfImages(const std::vector<PointImage>& images, Metres r, Metres z, Metres zs) {
  double sum = 0;
  for (const PointImage& image : images) {
    const Metres dz = z - (image.depthSign * zs + image.depthOffset);
    sum += image.weight / std::sqrt(r * r + dz * dz);
  }
  return sum;
}
