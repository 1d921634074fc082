// The potential of a point current source buried in a horizontally layered
// soil, for a field point in any layer, as a Hankel transform:
//   V(r, z) = I / (4 pi) * integral over (0, inf) of K(lambda; z, zs) J0(lambda r) d lambda.
// K follows from the layers as a transmission line in depth (Sunde 1949,
// ch. 2; Koefoed 1979 for the surface source): each layer of resistivity rho
// and thickness t turns the admittance Y seen beyond it, in 1/(ohm-m), into
//   (Y + T / rho) / (1 + rho Y T),  T = tanh(lambda t),
// the soundings' step for the resistivity transform 1 / Y (LayerRecurrence.h),
// the insulating surface is Y = 0 and the half-space Y = 1 / rho_n. The source
// sees the admittances above and below it in parallel, K(zs; zs) = 2 / (Yup + Ydown),
// and K falls from the source's depth to the field point's by the factor
//   sech(lambda t) / (1 + rho Y T)
// over each piece of a layer crossed, Y the admittance seen beyond the piece.
//   uniform rho: K = rho (e^(-lambda |z - zs|) + e^(-lambda (z + zs)))
//   z = zs = 0: K = 2 T(lambda), twice the soundings' SurfaceTransform, within
//   1e-14 (the admittance rounds apart from the transform)
#pragma once
#include <vector>

#include "LayeredEarth.h"
#include "PointImages.h"

// A soil, a copy of it, with where its layers lie, worked out once for every
// kernel in it.
struct PreparedSoil {
  explicit PreparedSoil(const LayeredEarth& soil);
  int Count() const { return static_cast<int>(soil.resistivity.size()); }
  // The depth of a layer's top: 0 for the first.
  Metres Top(int layer) const { return layer == 0 ? 0 : interfaces[layer - 1]; }

  LayeredEarth soil;
  std::vector<Metres> interfaces;  // InterfaceDepths
  Metres halfSpaceDepth;           // DepthOfHalfSpace
};

// The nearest horizontal distance the remainder is transformed at: it is
// flat closer in, and is taken at this distance there.
constexpr Metres kClosestRemainderTransform = 1e-3;

// K(lambda; z, zs) for one source depth zs and one field depth z in a
// prepared soil (which must outlive it), with the source's layer found once
// for samples at every wavenumber.
class LayeredKernel {
 public:
  LayeredKernel(const PreparedSoil& soil, Metres z, Metres zs);

  // K in ohm-m at wavenumber lambda in 1/m.
  double At(double lambda) const;

  // K less its nearest images' part, rho_s (e^(-lambda |z - zs|) + e^(-lambda (z + zs)))
  // with rho_s the source layer's resistivity, and less the interfaces' images
  // (InterfaceImages), each weight e^(-lambda |z - its depth|): smooth in r on
  // the scale of a layer's thickness however close the points lie to an
  // interface. It tends to R0 = 2 rho_n less the images' weights as
  // lambda -> 0, a value a digital filter mostly loses (its J0 weights add up
  // to 1 - 7.7e-7, an error of R0 7.7e-7 / r), so the filter is given the
  // remainder less R0 e^(-lambda a), which vanishes at 0, and
  // R0 / sqrt(r^2 + a^2), that part's transform, is added in closed form; a is
  // twice the depth of the half-space's top.
  double Remainder(double lambda) const;

  // The remainder less R0 e^(-lambda a), for the filter.
  double RemainderForFilter(double lambda) const;

  // R0 / sqrt(r^2 + a^2), in ohm-m/m: what the filter is not given.
  double RemainderAtZeroTransformed(Metres r) const;

 private:
  // The admittances looking up to the insulating surface and down into the
  // half-space from a depth.
  double Up(double lambda, Metres depth) const;
  double Down(double lambda, Metres depth) const;
  // The factor from zs to z, piece by piece across the layers.
  double Transfer(double lambda) const;
  OhmMetres RemainderAtZero() const;
  // a, twice the depth of the half-space's top.
  Metres RemainderDecayDepth() const { return 2 * soil_.halfSpaceDepth; }

  const PreparedSoil& soil_;
  Metres z_, zs_;
  int sourceLayer_;  // LayerAt(zs): the upper layer on an interface
  std::vector<PointImage> interfaceImages_;
};
