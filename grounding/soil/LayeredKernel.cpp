#include "LayeredKernel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "LayerInterfaces.h"
#include "LayerRecurrence.h"
#include "PortableMath.h"

namespace {

// The admittance seen through a layer of rho and thickness t with Y beyond it:
// Koefoed's step for the transform 1 / Y, taken with 1 / rho for rho.
double ThroughLayer(double lambda, OhmMetres rho, Metres t, double beyond) {
  return TransformThroughLayer(beyond, 1 / rho, PortableExpMinusOne(-2 * lambda * t));
}

// 1 / cosh x for x >= 0, without overflow.
double Sech(double x) {
  const double decay = PortableExp(-x);
  return 2 * decay / (1 + decay * decay);
}

struct Layers {
  const LayeredEarth& soil;
  std::vector<Metres> interfaces;
  int count() const { return static_cast<int>(soil.resistivity.size()); }
  Metres Top(int layer) const { return layer == 0 ? 0 : interfaces[layer - 1]; }

  // The admittance looking up from a depth to the insulating surface.
  double Up(double lambda, Metres depth) const {
    double admittance = 0;
    for (int k = 0; k < count(); ++k) {
      const Metres bottom = k < count() - 1 ? std::min(interfaces[k], depth) : depth;
      admittance = ThroughLayer(lambda, soil.resistivity[k], bottom - Top(k), admittance);
      if (bottom >= depth) break;
    }
    return admittance;
  }

  // The admittance looking down from a depth into the half-space.
  double Down(double lambda, Metres depth) const {
    double admittance = 1 / soil.resistivity.back();
    for (int k = count() - 2; k >= 0 && interfaces[k] > depth; --k) {
      const Metres upper = std::max(Top(k), depth);
      admittance = ThroughLayer(lambda, soil.resistivity[k], interfaces[k] - upper, admittance);
    }
    return admittance;
  }

  // The layer below a depth (the one it begins, on an interface).
  int Below(Metres depth) const {
    const int layer = LayerAt(soil, depth);
    return layer < count() - 1 && depth >= interfaces[layer] ? layer + 1 : layer;
  }

  // The factor from zs to z, piece by piece across the layers.
  double Transfer(double lambda, Metres z, Metres zs) const {
    double factor = 1;
    for (Metres at = zs; at > z;) {  // upwards
      const int layer = LayerAt(soil, at);
      const Metres next = std::max(Top(layer), z);
      const double t = at - next;
      factor *= Sech(lambda * t) /
                (1 + soil.resistivity[layer] * Up(lambda, next) * PortableTanh(lambda * t));
      at = next;
    }
    for (Metres at = zs; at < z;) {  // downwards
      const int layer = Below(at);
      const Metres next = layer < count() - 1 ? std::min(interfaces[layer], z) : z;
      const double t = next - at;
      factor *= Sech(lambda * t) /
                (1 + soil.resistivity[layer] * Down(lambda, next) * PortableTanh(lambda * t));
      at = next;
    }
    return factor;
  }
};

}  // namespace

double LayeredKernel(const LayeredEarth& soil, double lambda, Metres z, Metres zs) {
  const Layers layers{soil, InterfaceDepths(soil)};
  return 2 / (layers.Up(lambda, zs) + layers.Down(lambda, zs)) * layers.Transfer(lambda, z, zs);
}

double LayeredKernelRemainder(const LayeredEarth& soil, double lambda, Metres z, Metres zs) {
  const OhmMetres rho = soil.resistivity[LayerAt(soil, zs)];
  const double nearest = PortableExp(-lambda * std::fabs(z - zs)) + PortableExp(-lambda * (z + zs));
  return LayeredKernel(soil, lambda, z, zs) - rho * nearest;
}

namespace {

OhmMetres RemainderAtZero(const LayeredEarth& soil, Metres zs) {
  return 2 * (soil.resistivity.back() - soil.resistivity[LayerAt(soil, zs)]);
}

Metres RemainderDecayDepth(const LayeredEarth& soil) { return 2 * DepthOfHalfSpace(soil); }

}  // namespace

double LayeredKernelRemainderForFilter(const LayeredEarth& soil, double lambda, Metres z,
                                       Metres zs) {
  return LayeredKernelRemainder(soil, lambda, z, zs) -
         RemainderAtZero(soil, zs) * PortableExp(-lambda * RemainderDecayDepth(soil));
}

double RemainderAtZeroTransformed(const LayeredEarth& soil, Metres r, Metres zs) {
  const Metres a = RemainderDecayDepth(soil);
  return RemainderAtZero(soil, zs) / std::sqrt(r * r + a * a);
}
