#include "CandidateDesign.h"

#include <algorithm>
#include <cmath>

#include "GridLines.h"
#include "KeyUnits.h"

namespace {

// Removes `key` in every unit it may be written in.
void Erase(nlohmann::json& object, const std::string& key) {
  object.erase(key);
  for (const KeyInUnit& other : OtherUnitKeys(key)) object.erase(other.key);
}

// The positions of `lines`' lines along one axis with a line `offset`
// inside each end for every offset, rising; one that falls on a line
// already there (within a billionth of the side) is left out.
std::vector<Metres> WithOffsetLines(std::vector<Metres> positions,
                                    const std::vector<Metres>& offsets) {
  const Metres first = positions.front(), last = positions.back();
  const Metres tolerance = (last - first) * kSpacingTolerance;
  for (Metres offset : offsets)
    for (Metres at : {first + offset, last - offset}) {
      const bool taken = std::any_of(positions.begin(), positions.end(),
                                     [&](Metres p) { return std::fabs(p - at) <= tolerance; });
      if (!taken) positions.insert(std::upper_bound(positions.begin(), positions.end(), at), at);
    }
  return positions;
}

// The farthest apart two neighbouring lines lie.
Metres WidestGap(const std::vector<Metres>& positions) {
  Metres widest = 0;
  for (size_t i = 1; i < positions.size(); ++i)
    widest = std::max(widest, positions[i] - positions[i - 1]);
  return widest;
}

nlohmann::json GridOf(const nlohmann::json& baseGrid, const SearchChoice& choice,
                      GridLines& lines) {
  nlohmann::json grid = baseGrid;
  for (const char* key : {"spacing_m", "lines", "depth_m"}) Erase(grid, key);
  grid["lines"] = {choice.linesX, choice.linesY};
  grid["depth_m"] = choice.depth_m;
  lines = ReadGridLines({grid, "grid"});
  if (choice.edgeOffsets_m.empty()) return grid;
  lines.xs = WithOffsetLines(lines.xs, choice.edgeOffsets_m);
  lines.ys = WithOffsetLines(lines.ys, choice.edgeOffsets_m);
  for (const char* key : {"lines", "size_m", "origin_m"}) Erase(grid, key);
  grid["x_m"] = lines.xs;
  grid["y_m"] = lines.ys;
  return grid;
}

nlohmann::json RodPatternOf(const nlohmann::json& basePattern, const SearchChoice& choice,
                            const GridLines& lines) {
  nlohmann::json pattern = basePattern;
  pattern["where"] = choice.rodPattern;
  Erase(pattern, "length_m");
  pattern["length_m"] = choice.rodLength_m;
  if (choice.rodPattern != "perimeter") {
    Erase(pattern, "spacing_m");
    return pattern;
  }
  const Metres asked = PositiveNumber(JsonPlace{pattern, "rod_pattern"}.Member("spacing_m"));
  const Metres widest = std::max(WidestGap(lines.xs), WidestGap(lines.ys));
  if (widest > asked * (1 + kSpacingTolerance)) {
    Erase(pattern, "spacing_m");
    pattern["spacing_m"] = widest;
  }
  return pattern;
}

double PolygonArea(const std::vector<SurfacePoint>& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const SurfacePoint& a = polygon[i];
    const SurfacePoint& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

double BoundingArea(const std::vector<GroundConductor>& conductors) {
  double west = conductors[0].from.x, east = west, south = conductors[0].from.y, north = south;
  for (const GroundConductor& c : conductors)
    for (const BuriedPoint& p : {c.from, c.to}) {
      west = std::min(west, p.x);
      east = std::max(east, p.x);
      south = std::min(south, p.y);
      north = std::max(north, p.y);
    }
  return (east - west) * (north - south);
}

// A vertical piece.
bool IsRod(const GroundConductor& c) { return c.to.x == c.from.x && c.to.y == c.from.y; }

}  // namespace

nlohmann::json CandidateDesign(const nlohmann::json& base, const SearchChoice& choice) {
  nlohmann::json design = base;
  GridLines lines;
  design["grid"] = GridOf(base["grid"], choice, lines);
  if (choice.rodPattern == "none")
    design.erase("rod_pattern");
  else
    design["rod_pattern"] = RodPatternOf(base["rod_pattern"], choice, lines);
  return design;
}

double CostOf(const GroundingDesign& design, const SearchCost& cost) {
  double total = 0;
  for (const GroundConductor& c : design.conductors) {
    const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, dz = c.to.depth - c.from.depth;
    const Metres length = std::sqrt(dx * dx + dy * dy + dz * dz);
    total += IsRod(c) ? length * cost.rodPerM + cost.rodEach : length * cost.conductorPerM;
  }
  if (design.surfaceLayer)
    total +=
        cost.rockPerM2 * (design.surfaceLayerArea.empty() ? BoundingArea(design.conductors)
                                                          : PolygonArea(design.surfaceLayerArea));
  return total;
}

int RodCountOf(const GroundingDesign& design) {
  return static_cast<int>(std::count_if(design.conductors.begin(), design.conductors.end(), IsRod));
}
