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

// The segments left to a patch's parts and the interpolated potential of
// the others over it.
struct FarPart {
  std::vector<int> nearer;
  Interpolant farther;
};

// A patch of tiles or of blocks, `margin` the distance beyond which its
// segments are interpolated over it from kBlockNodes x kBlockNodes points:
// the ones the patch above left it (`outer`), split, and the patch above's
// interpolant added; where nothing is farther, or the patch is too small to
// interpolate over, the patch above's part as it is.
FarPart Descend(const SurfacePotential& potential, const SurfaceSamples& s, const Patch& patch,
                Metres margin, const FarPart& outer) {
  FarPart part;
  std::vector<int> farther;
  Split(potential.Coupling(), outer.nearer, s, patch, margin, part.nearer, farther);
  if (!Interpolable(patch, kBlockNodes) || farther.empty()) return outer;
  part.farther = FarPotential(potential, s, patch, kBlockNodes, farther, outer.farther);
  return part;
}

// A block of tiles: the segments beyond kFarMargin interpolated over the
// whole block, the rest left to its tiles.
void SampleBlock(const SurfacePotential& potential, SurfaceSamples& s, const Patch& block,
                 const FarPart& outer) {
  const FarPart part = Descend(potential, s, block, kFarMargin, outer);
  for (int r0 = block.r0; r0 < block.r1; r0 += kTileSide)
    for (int c0 = block.c0; c0 < block.c1; c0 += kTileSide)
      SampleTile(potential, s,
                 {c0, std::min(c0 + kTileSide, block.c1), r0, std::min(r0 + kTileSide, block.r1)},
                 part.nearer, part.farther);
}

// The patches of one level of blocks of blocks, `side` samples square,
// row by row from the south-west.
struct Level {
  int side, across, up;
  Patch PatchAt(const SurfaceSamples& s, int k) const {
    const int c0 = k % across * side, r0 = k / across * side;
    return {c0, std::min(c0 + side, s.columns), r0, std::min(r0 + side, s.rows)};
  }
  int Parent(int k, const Level& above) const {
    return k / across * side / above.side * above.across + k % across * side / above.side;
  }
};

Level LevelOf(const SurfaceSamples& s, int side) {
  return {side, (s.columns + side - 1) / side, (s.rows + side - 1) / side};
}

// The parts each block starts from: over large areas, blocks of blocks of
// kTilesPerBlock x kTilesPerBlock at each level, each level's margin as many
// times the one below, so that each patch sums only the segments its
// margin takes from the patch above's and the far ones are summed once, at
// the interpolation points of the largest patches. Where a level's patches
// cover the whole area and its margin all the segments, the blocks start
// from all of them and nothing interpolated, as over a small site.
struct OuterParts {
  Level level;  // the lowest level of blocks of blocks
  std::vector<FarPart> parts;
};

OuterParts OuterPartsOf(const SurfacePotential& potential, const SurfaceSamples& s,
                        const Level& blocks) {
  std::vector<Level> levels;
  std::vector<Metres> margins;
  for (int side = blocks.side * kTilesPerBlock, power = 1;
       levels.empty() || levels.back().across * levels.back().up > 1;
       side *= kTilesPerBlock, ++power) {
    levels.push_back(LevelOf(s, side));
    margins.push_back(kFarMargin * std::pow(kTilesPerBlock, power));
  }
  std::vector<int> all(potential.Coupling().SegmentCount());
  for (int j = 0; j < static_cast<int>(all.size()); ++j) all[j] = j;
  std::vector<FarPart> parts{{all, Interpolant()}};
  Level above{s.columns + s.rows, 1, 1};
  for (size_t l = levels.size(); l-- > 0;) {
    const Level& level = levels[l];
    std::vector<FarPart> below(static_cast<size_t>(level.across) * level.up);
    ForEachInParallel(static_cast<int>(below.size()), [&](int k) {
      below[k] =
          Descend(potential, s, level.PatchAt(s, k), margins[l], parts[level.Parent(k, above)]);
    });
    parts = std::move(below);
    above = level;
  }
  return {above, std::move(parts)};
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
  const Level blocks = LevelOf(samples, kTileSide * kTilesPerBlock);
  const OuterParts outer = OuterPartsOf(potential, samples, blocks);
  ForEachInParallel(blocks.across * blocks.up, [&](int block) {
    SampleBlock(potential, samples, blocks.PatchAt(samples, block),
                outer.parts[blocks.Parent(block, outer.level)]);
  });
  return samples;
}
