#include "SurfaceSampling.h"

#include <algorithm>
#include <cmath>

#include "FarField.h"
#include "ForEachInParallel.h"

namespace {

constexpr int kTileSide = 16;      // samples
constexpr int kTilesPerBlock = 4;  // tiles per side of a block
constexpr Metres kFarMargin = 40;

// Samples of columns [c0, c1) and rows [r0, r1).
struct Patch {
  int c0, c1, r0, r1;
};

// SplitByDistance for a patch of samples.
void Split(const SegmentCoupling& coupling, const std::vector<int>& from, const SurfaceSamples& s,
           const Patch& patch, Metres margin, std::vector<int>& near, std::vector<int>& far) {
  SplitByDistance(coupling, from, s.PointAt(patch.c0, patch.r0),
                  s.PointAt(patch.c1 - 1, patch.r1 - 1), margin, near, far);
}

bool Interpolable(const Patch& p, int nodes) {
  return p.c1 - p.c0 >= nodes && p.r1 - p.r0 >= nodes;
}

// The potential of `far` segments over a patch, by interpolation where it is
// large enough, plus `farther`'s interpolant.
Interpolant FarPotential(const SurfacePotential& potential, const SurfaceSamples& s,
                         const Patch& patch, int nodes, const std::vector<int>& far,
                         const Interpolant& farther) {
  return Interpolant(s.PointAt(patch.c0, patch.r0), s.PointAt(patch.c1 - 1, patch.r1 - 1), nodes,
                     [&](SurfacePoint p) { return potential.At(p, far) + farther.At(p); });
}

void SampleTile(const SurfacePotential& potential, SurfaceSamples& s, const Patch& tile,
                const std::vector<int>& segments, const Interpolant& farther) {
  std::vector<int> near, far;
  Split(potential.Coupling(), segments, s, tile, kNearMargin, near, far);
  const bool interpolate = Interpolable(tile, kTileNodes);
  if (!interpolate) near.insert(near.end(), far.begin(), far.end());
  const Interpolant farPart =
      interpolate ? FarPotential(potential, s, tile, kTileNodes, far, farther) : Interpolant();
  for (int row = tile.r0; row < tile.r1; ++row)
    for (int column = tile.c0; column < tile.c1; ++column) {
      const SurfacePoint p = s.PointAt(column, row);
      const double rest = interpolate ? farPart.At(p) : farther.At(p);
      s.potential[static_cast<size_t>(row) * s.columns + column] = potential.At(p, near) + rest;
    }
}

// A block of tiles: the segments beyond kFarMargin interpolated over the
// whole block, the rest left to its tiles.
void SampleBlock(const SurfacePotential& potential, SurfaceSamples& s, const Patch& block,
                 const std::vector<int>& all) {
  std::vector<int> nearer, farther;
  Split(potential.Coupling(), all, s, block, kFarMargin, nearer, farther);
  const bool interpolate = Interpolable(block, kBlockNodes) && !farther.empty();
  if (!interpolate) nearer = all;
  const Interpolant farPart =
      interpolate ? FarPotential(potential, s, block, kBlockNodes, farther, Interpolant())
                  : Interpolant();
  for (int r0 = block.r0; r0 < block.r1; r0 += kTileSide)
    for (int c0 = block.c0; c0 < block.c1; c0 += kTileSide)
      SampleTile(potential, s,
                 {c0, std::min(c0 + kTileSide, block.c1), r0, std::min(r0 + kTileSide, block.r1)},
                 nearer, farPart);
}

// Intervals of at most `spacing` over a width, at least one.
double IntervalsOver(Metres width, Metres spacing) {
  return std::max(1.0, std::ceil(width / spacing - 1e-9));
}

}  // namespace

double SampleCount(const SurfaceRectangle& area, Metres spacing) {
  return (IntervalsOver(area.east - area.west, spacing) + 1) *
         (IntervalsOver(area.north - area.south, spacing) + 1);
}

SurfaceSamples SampleSurface(const SurfacePotential& potential, const SurfaceRectangle& area,
                             Metres spacing) {
  const int across = static_cast<int>(IntervalsOver(area.east - area.west, spacing));
  const int up = static_cast<int>(IntervalsOver(area.north - area.south, spacing));
  SurfaceSamples samples{{area.west, area.south},
                         (area.east - area.west) / across,
                         (area.north - area.south) / up,
                         across + 1,
                         up + 1,
                         {}};
  samples.potential.resize(static_cast<size_t>(samples.columns) * samples.rows);
  std::vector<int> all(potential.Coupling().SegmentCount());
  for (int j = 0; j < static_cast<int>(all.size()); ++j) all[j] = j;
  constexpr int kBlockSide = kTileSide * kTilesPerBlock;
  const int blocksAcross = (samples.columns + kBlockSide - 1) / kBlockSide;
  const int blocksUp = (samples.rows + kBlockSide - 1) / kBlockSide;
  ForEachInParallel(blocksAcross * blocksUp, [&](int block) {
    const int c0 = block % blocksAcross * kBlockSide, r0 = block / blocksAcross * kBlockSide;
    SampleBlock(potential, samples,
                {c0, std::min(c0 + kBlockSide, samples.columns), r0,
                 std::min(r0 + kBlockSide, samples.rows)},
                all);
  });
  return samples;
}
