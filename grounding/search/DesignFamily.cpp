#include "DesignFamily.h"

#include <cmath>

#include "GridLines.h"

namespace {

const char* const kRodPatterns[] = {"none", "corners", "perimeter", "all-crossings"};

}  // namespace

std::vector<int> LineCountsWithin(Metres side, Metres least, Metres most) {
  const double fewestMeshes = std::max(std::ceil(side / most * (1 - kSpacingTolerance)), 1.0);
  const double mostMeshes = std::floor(side / least * (1 + kSpacingTolerance));
  std::vector<int> counts;
  for (double meshes = fewestMeshes; meshes <= mostMeshes && meshes < kMostGridLines; ++meshes)
    counts.push_back(static_cast<int>(meshes) + 1);
  return counts;
}

std::vector<Metres> StepsFromTo(Metres least, Metres most, Metres step) {
  std::vector<Metres> values;
  for (double k = 0; least + k * step < most - 1e-6 * step; ++k) values.push_back(least + k * step);
  values.push_back(most);
  return values;
}

std::vector<SearchChoice> FamilyOf(const FamilyRanges& ranges, Metres sideX, Metres sideY) {
  std::vector<SearchChoice> family;
  for (Metres depth : ranges.depths)
    for (const std::vector<Metres>& offsets : ranges.edgeOffsets)
      for (const std::string& pattern : ranges.rodPatterns) {
        const std::vector<Metres> lengths =
            pattern == "none" ? std::vector<Metres>{0} : ranges.rodLengths;
        for (Metres length : lengths)
          for (int ny : ranges.linesY)
            for (int nx : ranges.linesX)
              family.push_back(
                  {nx, ny, sideX / (nx - 1), sideY / (ny - 1), pattern, length, depth, offsets});
      }
  return family;
}

int RodPatternRank(const std::string& pattern) {
  int rank = 0;
  while (pattern != kRodPatterns[rank]) ++rank;
  return rank;
}

bool NoSaferThan(const SearchChoice& weaker, const SearchChoice& stronger) {
  const int weakerRods = RodPatternRank(weaker.rodPattern);
  return weaker.depth_m == stronger.depth_m && weaker.edgeOffsets_m == stronger.edgeOffsets_m &&
         weaker.linesX <= stronger.linesX && weaker.linesY <= stronger.linesY &&
         weakerRods <= RodPatternRank(stronger.rodPattern) &&
         (weakerRods == 0 || weaker.rodLength_m <= stronger.rodLength_m);
}
