// Recognising a regular grid among the conductors: lines along x and along y
// from edge to edge, equal meshes, rods of one length on the grid.
#include "RegularGrid.h"

#include <algorithm>

#include "ShortestNumber.h"

namespace {

// A level conductor along one axis: at `across` on the other axis, from `from` to `to`.
struct GridLine {
  Metres across;
  Metres from;
  Metres to;
};

bool IsVertical(const GroundConductor& c) { return c.from.x == c.to.x && c.from.y == c.to.y; }

// Sorts the lines by position; false when two lie on one position or they do
// not all run from `low` to `high`.
bool LinesSpan(std::vector<GridLine>& lines, Metres low, Metres high) {
  std::sort(lines.begin(), lines.end(),
            [](const GridLine& a, const GridLine& b) { return a.across < b.across; });
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && lines[i].across == lines[i - 1].across) return false;
    if (lines[i].from != low || lines[i].to != high) return false;
  }
  return true;
}

// The narrowest and widest gaps between neighbouring lines of both sets.
void GapRange(const std::vector<GridLine>& lines, Metres& narrowest, Metres& widest) {
  for (size_t i = 1; i < lines.size(); ++i) {
    const Metres gap = lines[i].across - lines[i - 1].across;
    narrowest = std::min(narrowest, gap);
    widest = std::max(widest, gap);
  }
}

bool OnGrid(const BuriedPoint& at, const std::vector<GridLine>& alongX,
            const std::vector<GridLine>& alongY) {
  const GridLine& first = alongX.front();
  const GridLine& last = alongY.front();
  for (const GridLine& line : alongX)
    if (at.y == line.across && at.x >= first.from && at.x <= first.to) return true;
  for (const GridLine& line : alongY)
    if (at.x == line.across && at.y >= last.from && at.y <= last.to) return true;
  return false;
}

// Adds the rods to the grid; "" or why they do not fit the equations.
std::string AddRods(const std::vector<GroundConductor>& rods, const std::vector<GridLine>& alongX,
                    const std::vector<GridLine>& alongY, RegularGrid& grid) {
  grid.rods = static_cast<int>(rods.size());
  grid.rodLength = 0;
  grid.rodsOnPerimeter = false;
  for (const GroundConductor& rod : rods) {
    const BuriedPoint& top = rod.from.depth < rod.to.depth ? rod.from : rod.to;
    const Metres length = std::max(rod.from.depth, rod.to.depth) - top.depth;
    if (grid.rodLength != 0 && length != grid.rodLength) return "the rods differ in length";
    grid.rodLength = length;
    if (top.depth != grid.depth) return "a rod's top is not at the grid's depth";
    if (!OnGrid(top, alongX, alongY)) return "a rod stands off the grid's lines";
    grid.rodsOnPerimeter = grid.rodsOnPerimeter || top.y == alongX.front().across ||
                           top.y == alongX.back().across || top.x == alongY.front().across ||
                           top.x == alongY.back().across;
  }
  return "";
}

}  // namespace

Metres GridConductorLength(const RegularGrid& grid) {
  return grid.linesAlongX * grid.lengthX + grid.linesAlongY * grid.lengthY;
}

std::optional<RegularGrid> RecogniseRegularGrid(const std::vector<GroundConductor>& conductors,
                                                std::string& reason) {
  std::vector<GridLine> alongX, alongY;
  std::vector<GroundConductor> rods;
  const GroundConductor* wire = nullptr;  // the first level conductor
  for (const GroundConductor& c : conductors) {
    if (IsVertical(c)) {
      rods.push_back(c);
      continue;
    }
    if (c.from.depth != c.to.depth) return reason = "a conductor slopes", std::nullopt;
    if (!wire) wire = &c;
    if (c.from.depth != wire->from.depth)
      return reason = "the level conductors lie at different depths", std::nullopt;
    if (c.diameter != wire->diameter)
      return reason = "the grid's conductors differ in diameter", std::nullopt;
    if (c.from.y == c.to.y)
      alongX.push_back({c.from.y, std::min(c.from.x, c.to.x), std::max(c.from.x, c.to.x)});
    else if (c.from.x == c.to.x)
      alongY.push_back({c.from.x, std::min(c.from.y, c.to.y), std::max(c.from.y, c.to.y)});
    else
      return reason = "a conductor runs diagonally", std::nullopt;
  }
  if (alongX.size() < 2 || alongY.size() < 2)
    return reason = "the conductors do not form a grid of at least two lines each way",
           std::nullopt;
  const auto [lowX, highX] =
      std::minmax_element(alongY.begin(), alongY.end(),
                          [](const GridLine& a, const GridLine& b) { return a.across < b.across; });
  const auto [lowY, highY] =
      std::minmax_element(alongX.begin(), alongX.end(),
                          [](const GridLine& a, const GridLine& b) { return a.across < b.across; });
  const Metres x0 = lowX->across, x1 = highX->across, y0 = lowY->across, y1 = highY->across;
  if (!LinesSpan(alongX, x0, x1) || !LinesSpan(alongY, y0, y1))
    return reason = "the conductors do not form one grid whose lines run from edge to edge",
           std::nullopt;
  Metres narrowest = x1 - x0, widest = 0;
  GapRange(alongX, narrowest, widest);
  GapRange(alongY, narrowest, widest);
  if (widest > 1.01 * narrowest)
    return reason = "the grid's meshes are not equal: their sides range from " +
                    ForPeople(narrowest) + " m to " + ForPeople(widest) + " m",
           std::nullopt;
  RegularGrid grid;
  grid.lengthX = x1 - x0;
  grid.lengthY = y1 - y0;
  grid.linesAlongX = static_cast<int>(alongX.size());
  grid.linesAlongY = static_cast<int>(alongY.size());
  grid.spacing = (grid.lengthX + grid.lengthY) / (grid.linesAlongX + grid.linesAlongY - 2);
  grid.depth = wire->from.depth;
  grid.diameter = wire->diameter;
  reason = AddRods(rods, alongX, alongY, grid);
  if (!reason.empty()) return std::nullopt;
  return grid;
}
