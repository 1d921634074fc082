// The members of a search's family, and which of them is no safer than
// another: safety rises, mostly, with more grid lines each way, with rods at
// more crossings (none, the corners, the perimeter, every crossing, each
// holding the one before on the same grid) and with longer rods.
#pragma once
#include <string>
#include <vector>

#include "DesignSearch.h"
#include "Units.h"

// The choices a search asks for, each list in the order given; a rod
// pattern of "none" takes no rod length.
struct FamilyRanges {
  std::vector<int> linesX, linesY;  // rising
  std::vector<std::string> rodPatterns;
  std::vector<Metres> rodLengths;  // rising
  std::vector<Metres> depths;
  std::vector<std::vector<Metres>> edgeOffsets;
};

// Every whole number of lines n >= 2 that spans `side` with a spacing
// side / (n - 1) within [least, most] (within kSpacingTolerance of either),
// rising; none where no whole number does:
//   (70, 3, 20) -> 5 .. 24;  (70, 7, 7) -> 11;  (70, 40, 60) -> none
std::vector<int> LineCountsWithin(Metres side, Metres least, Metres most);

// From `least` to `most` in steps of `step`, both ends included, the last
// step shorter where the range is no whole number of steps (within a
// millionth of a step, which rounding of decimal figures may leave):
//   (3, 12, 0.5) -> 3, 3.5, ..., 12;  (3, 4.2, 0.5) -> 3, 3.5, 4, 4.2;  (6, 6, 0.5) -> 6
std::vector<Metres> StepsFromTo(Metres least, Metres most, Metres step);

// Every combination, the grid's sides `sideX` and `sideY` giving the
// spacings: depth, edge offsets, rods, lines along y, lines along x, the
// last varying fastest.
std::vector<SearchChoice> FamilyOf(const FamilyRanges& ranges, Metres sideX, Metres sideY);

// Whether `weaker` is no safer than `stronger` by the rise above: at the
// same depth and edge offsets, no more lines either way, rods at no more
// crossings and, where it has rods, no longer.
bool NoSaferThan(const SearchChoice& weaker, const SearchChoice& stronger);

// The rank of a rod pattern in the rise above: "none" 0 .. "all-crossings" 3.
int RodPatternRank(const std::string& pattern);
