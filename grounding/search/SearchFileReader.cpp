// The search file's "search" and "cost" keys, checked as the design reader
// checks its own, and the family they make.
#include <algorithm>

#include "CandidateDesign.h"
#include "DesignBounds.h"
#include "DesignFamily.h"
#include "DesignReader.h"
#include "DesignSearch.h"
#include "GridLines.h"
#include "ShortestNumber.h"

namespace {

// Far more candidates than any search analyses a share of.
constexpr double kMostCandidates = 100000;
// Every cost key must lie within these bounds, and the words after them go into the refusal: a
// rod_each of -1 is refused as "cost.rod_each: must lie within 0 .. 1e9".
constexpr Bounds kCostBounds{0, 1e9, "0 .. 1e9"};
// Search lists are matched against these names. A design's own rod_pattern.where may name any of
// them except "none".
const char* const kRodPatternNames[] = {"none", "corners", "perimeter", "all-crossings"};

// [least, most], both sizes, the least first.
std::pair<Metres, Metres> ReadRange(const JsonPlace& range) {
  // RequireArray refuses a list shorter than two items ("must list at least 2 items"). This check
  // then refuses one that is longer, so [5, 6, 7] is refused as not [least, most].
  if (RequireArray(range, 2) != 2) RefuseValue(range, "must be [least, most]");
  const Metres least = PositiveWithin(range.Element(0), kSizeBounds);
  const Metres most = PositiveWithin(range.Element(1), kSizeBounds);
  // Equal ends are allowed and give a single size, such as [7, 7]. With [6, 5] the refusal names
  // element 1 and quotes the least, 6 m.
  if (most < least)
    RefuseValue(range.Element(1), "must be no less than the least, " + ForPeople(least) + " m");
  return {least, most};
}

// The refusal names the second of two equal items: in ["none", "none"] it names element 1. Items
// are compared with ==, so the lists of edge offsets are compared whole, and doubles must match
// exactly.
template <typename Value>
void RefuseRepeat(const JsonPlace& list, const std::vector<Value>& values) {
  for (size_t i = 1; i < values.size(); ++i)
    if (std::find(values.begin(), values.begin() + i, values[i]) != values.begin() + i)
      RefuseValue(list.Element(i), "appears twice in the list");
}

// At least one pattern must be listed, each a known name and none repeated.
std::vector<std::string> ReadRodPatterns(const JsonPlace& list) {
  const size_t count = RequireArray(list, 1);
  std::vector<std::string> patterns;
  for (size_t i = 0; i < count; ++i) {
    const JsonPlace name = list.Element(i);
    const auto known = std::find_if(std::begin(kRodPatternNames), std::end(kRodPatternNames),
                                    [&](const char* n) { return name.value == n; });
    if (known == std::end(kRodPatternNames))
      RefuseValue(name, "must be \"none\", \"corners\", \"perimeter\" or \"all-crossings\"");
    // The name stored is the table's own string, matched by value.
    patterns.push_back(*known);
  }
  RefuseRepeat(list, patterns);
  return patterns;
}

// Every size must be positive, lie within kSizeBounds and be strictly less than `below`, and none
// may repeat. `fewest` is the shortest list allowed, so 0 lets [] stand for no sizes at all.
std::vector<Metres> ReadSizes(const JsonPlace& list, size_t fewest, Metres below,
                              const std::string& belowWords) {
  const size_t count = RequireArray(list, fewest);
  std::vector<Metres> sizes;
  for (size_t i = 0; i < count; ++i) {
    sizes.push_back(PositiveWithin(list.Element(i), kSizeBounds));
    if (sizes.back() >= below) RefuseValue(list.Element(i), "must be less than " + belowWords);
  }
  RefuseRepeat(list, sizes);
  return sizes;
}

// The outer list needs at least one entry and may not repeat an entry. Each inner list may be
// empty and must stay under half the shorter side: on a 20 m x 12 m grid [1, 6] is refused,
// because 6 m is not less than 6 m.
std::vector<std::vector<Metres>> ReadEdgeOffsets(const JsonPlace& list, Metres shorterSide) {
  const size_t count = RequireArray(list, 1);
  const std::string half = "half the grid's shorter side, " + ForPeople(shorterSide / 2) + " m";
  std::vector<std::vector<Metres>> offsets;
  for (size_t i = 0; i < count; ++i)
    offsets.push_back(ReadSizes(list.Element(i), 0, shorterSide / 2, half));
  RefuseRepeat(list, offsets);
  return offsets;
}

// Only exactly 50 or 70 passes, so 60 is refused.
double ReadBodyWeight(const JsonPlace& weight) {
  const double kg = FiniteNumber(weight);
  if (kg != 50 && kg != 70) RefuseValue(weight, "must be 50 or 70");
  return kg;
}

SearchCost ReadCost(const JsonPlace& cost) {
  // Per-foot keys are caught before RequireObject so they get this hint instead of "unknown key".
  // is_object is tested because the object has not been checked yet.
  for (const char* perFoot : {"conductor_per_ft", "rod_per_ft"})
    if (cost.value.is_object() && cost.value.contains(perFoot))
      RefuseValue(cost.Member(perFoot), "give costs per metre (the _per_m keys)");
  // Any other key is refused as unknown. Keys left out keep the defaults of SearchCost.
  RequireObject(cost, {"conductor_per_m", "rod_per_m", "rod_each", "rock_per_m2"});
  SearchCost read;
  const std::pair<const char*, double*> keys[] = {{"conductor_per_m", &read.conductorPerM},
                                                  {"rod_per_m", &read.rodPerM},
                                                  {"rod_each", &read.rodEach},
                                                  {"rock_per_m2", &read.rockPerM2}};
  for (const auto& [key, value] : keys)
    if (cost.Has(key)) *value = FiniteWithin(cost.Member(key), kCostBounds);
  return read;
}

// The grid's own lines, depth and outline, as its design gives them. A grid
// given by its outline alone, its lines left to search.spacing_m, has only
// the lines at its edges of its own.
struct OwnGrid {
  // These are the design's own lines, or only its two edge lines each way when it gives its
  // outline alone.
  GridLines lines;
  Metres depth;
  bool ownLines;  // spacing_m or lines given
};

// A grid given as coordinate lists has no size_m and is refused here. The depth is read first so
// that it is present in both cases below.
OwnGrid ReadOwnGrid(const JsonPlace& grid) {
  if (grid.value.is_null()) RefuseValue(grid, "missing (a search varies the grid)");
  if (!grid.Has("size_m"))
    RefuseValue(grid, "needs its outline, size_m, for a search to space its lines over");
  const Metres depth = PositiveWithin(grid.Member("depth_m"), kSizeBounds);
  // The lines are read as the design reader reads them: 20 m x 12 m at spacing_m 5 gives 5 lines
  // along x and 4 along y.
  if (grid.Has("spacing_m") || grid.Has("lines")) return {ReadGridLines(grid), depth, true};
  nlohmann::json edges = grid.value;
  edges["lines"] = {2, 2};
  // A copy is given lines [2, 2] so that ReadGridLines yields only the edges, and hence the sides.
  // The copy keeps the grid's path and unit, so any refusal is still named "grid".
  return {ReadGridLines(JsonPlace{edges, grid.path, grid.unit}), depth, false};
}

// The rod pattern's own "where" and length; "none" and 0 without one.
std::pair<std::string, Metres> OwnRods(const JsonPlace& pattern) {
  // A design without rod_pattern gives no rods and a length of 0.
  if (pattern.value.is_null()) return {"none", 0};
  const JsonPlace where = pattern.Member("where");
  // "none" is skipped, so a design's own where of "none" falls through to the refusal.
  for (const char* name : kRodPatternNames)
    if (where.value == name && std::string(name) != "none")
      return {name, PositiveWithin(pattern.Member("length_m"), kSizeBounds)};
  RefuseValue(where, "must be \"corners\", \"perimeter\" or \"all-crossings\"");
}

// The line counts each way: those whose spacing lies within
// search.spacing_m, or the grid's own.
void ReadLineCounts(const JsonPlace& search, const OwnGrid& own, const Metres sides[2],
                    FamilyRanges& ranges) {
  // By default there is one line count each way, the grid's own. A search spacing_m replaces both.
  ranges.linesX = {static_cast<int>(own.lines.xs.size())};
  ranges.linesY = {static_cast<int>(own.lines.ys.size())};
  // When the grid gave only its outline, its two edge lines are no design, so spacing_m is
  // required.
  if (!search.Has("spacing_m")) {
    if (!own.ownLines)
      RefuseValue(search.Member("spacing_m"),
                  "missing (grid gives its outline only: the search spaces its lines)");
    return;
  }
  const auto [least, most] = ReadRange(search.Member("spacing_m"));
  // Each count kept spaces its lines within the range: a 70 m side at 3 .. 20 m gives 5 to 24
  // lines, 17.5 m down to about 3.04 m apart.
  ranges.linesX = LineCountsWithin(sides[0], least, most);
  ranges.linesY = LineCountsWithin(sides[1], least, most);
  // Both axes must yield at least one count, and x is checked first. A 20 m side at 13 .. 19 m
  // fails, since 1 mesh is 20 m and 2 meshes are 10 m.
  for (size_t axis = 0; axis < 2; ++axis)
    if ((axis == 0 ? ranges.linesX : ranges.linesY).empty())
      RefuseValue(search.Member("spacing_m"),
                  "no whole number of lines spans grid.size_m[" + std::to_string(axis) + "], " +
                      ForPeople(sides[axis]) + " m, at a spacing within " + ForPeople(least) +
                      " .. " + ForPeople(most) + " m");
}

// The rod patterns and lengths: those of the search, or the design's own
// rod_pattern, which gives the diameter and the most between perimeter rods.
void ReadRodChoices(const JsonPlace& search, const JsonPlace& pattern, FamilyRanges& ranges) {
  // The design's own pattern and length are the defaults, and the search lists replace them.
  const auto [ownWhere, ownLength] = OwnRods(pattern);
  ranges.rodPatterns = {ownWhere};
  if (search.Has("rod_pattern")) ranges.rodPatterns = ReadRodPatterns(search.Member("rod_pattern"));
  ranges.rodLengths = {ownLength};
  if (search.Has("rod_length_step_m") && !search.Has("rod_length_m"))
    RefuseValue(search.Member("rod_length_step_m"), "only with rod_length_m");
  if (search.Has("rod_length_m")) {
    const auto [least, most] = ReadRange(search.Member("rod_length_m"));
    // Without rod_length_step_m the lengths step by 0.5 m.
    const Metres step = search.Has("rod_length_step_m")
                            ? PositiveWithin(search.Member("rod_length_step_m"), kSizeBounds)
                            : 0.5;
    // The count is checked before stepping, so no huge list is built. Over 3 .. 12 m a step of
    // 1e-5 would make 900000 lengths and is refused.
    if ((most - least) / step > kMostCandidates)
      RefuseValue(search.Member("rod_length_step_m"),
                  "makes more than " + ForPeople(kMostCandidates) + " lengths");
    // Both ends are kept even when the step does not land on the last one: 3 .. 4.2 by 0.5 gives
    // 3, 3.5, 4 and 4.2.
    ranges.rodLengths = StepsFromTo(least, most, step);
  }
  // rods is true unless the only pattern is "none", so ["none", "perimeter"] counts as placing
  // rods.
  const bool rods = ranges.rodPatterns != std::vector<std::string>{"none"};
  if (!rods && search.Has("rod_length_m"))
    RefuseValue(search.Member("rod_length_m"), "no rods to lengthen: the family places none");
  // The search takes the rods' diameter from the design's own rod_pattern, so that pattern must
  // exist.
  if (rods && pattern.value.is_null())
    RefuseValue(pattern, "missing (it gives the diameter of the rods the search places)");
  // Perimeter rods need rod_pattern.spacing_m even when the design's own pattern is "corners".
  const bool perimeter = std::count(ranges.rodPatterns.begin(), ranges.rodPatterns.end(),
                                    std::string("perimeter")) > 0;
  if (perimeter && !pattern.Has("spacing_m"))
    RefuseValue(pattern.Member("spacing_m"), "missing (the most between perimeter rods)");
}

FamilyRanges ReadRanges(const JsonPlace& search, const JsonPlace& top, const OwnGrid& own,
                        const Metres sides[2]) {
  // Unknown search keys are refused here, before any key is read. body_weight_kg is allowed but
  // read by ReadSearch.
  RequireObject(search, {"spacing_m", "rod_pattern", "rod_length_m", "rod_length_step_m", "depth_m",
                         "edge_offsets_m", "body_weight_kg"});
  FamilyRanges ranges;
  // The order of these steps sets which refusal shows first: lines, then rods, depth and edge
  // offsets.
  ReadLineCounts(search, own, sides, ranges);
  ReadRodChoices(search, top.Member("rod_pattern"), ranges);
  ranges.depths = {own.depth};
  if (search.Has("depth_m"))
    ranges.depths = ReadSizes(search.Member("depth_m"), 1, kSizeBounds.most, "1e7 m");
  // The default is a single empty list, meaning no extra lines inside the edges.
  ranges.edgeOffsets = {{}};
  if (search.Has("edge_offsets_m"))
    ranges.edgeOffsets =
        ReadEdgeOffsets(search.Member("edge_offsets_m"), std::min(sides[0], sides[1]));
  return ranges;
}

// The product is taken in double so that a huge family cannot overflow before it meets the limit.
// "none" adds one rod choice, and every other pattern adds one choice per length.
double FamilySize(const FamilyRanges& r) {
  double rodChoices = 0;
  for (const std::string& pattern : r.rodPatterns)
    rodChoices += pattern == "none" ? 1 : static_cast<double>(r.rodLengths.size());
  // For example, 4 counts x 3 counts x (1 + 3 patterns x 3 lengths) x 2 depths x 2 offset lists
  // gives 480.
  return static_cast<double>(r.linesX.size()) * static_cast<double>(r.linesY.size()) * rodChoices *
         static_cast<double>(r.depths.size()) * static_cast<double>(r.edgeOffsets.size());
}

nlohmann::json SoilDocument(const LayeredEarth& soil) {
  // Layers are written in the design file's form, one per resistivity. Only a layer that has a
  // thickness gets thickness_m: with {300, 100} and {6.096}, the bottom layer has none.
  nlohmann::json layers = nlohmann::json::array();
  for (size_t i = 0; i < soil.resistivity.size(); ++i) {
    nlohmann::json layer = {{"rho_ohm_m", soil.resistivity[i]}};
    if (i < soil.thickness.size()) layer["thickness_m"] = soil.thickness[i];
    layers.push_back(layer);
  }
  return {{"layers", layers}};
}

// Each of the design's keys the family varies read once, in a member for
// every depth, edge offsets and rod pattern: whatever the reader refuses
// in one, it refuses in all.
void ReadEveryKind(const DesignSearchProblem& problem) {
  // The key is made from depth, pattern and offsets only, so line counts and rod lengths never add
  // a read. Each new key reads one member through the design reader, and the reader's refusal
  // becomes this one: a depth of 0.001 m is refused as grid.diameter_m.
  std::vector<std::string> seen;
  for (const SearchChoice& choice : problem.family) {
    std::string kind = ForPeople(choice.depth_m) + " " + choice.rodPattern;
    for (Metres offset : choice.edgeOffsets_m) kind += " " + ForPeople(offset);
    if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
    seen.push_back(kind);
    GroundingDesign design;
    std::string error;
    if (!ReadDesignDocument(CandidateDesign(problem.base, choice), design, error))
      throw JsonValueError{error};
  }
}

void ReadSearch(const nlohmann::json& document, const LayeredEarth* soilFromOption,
                DesignSearchProblem& problem) {
  const JsonPlace top{document, ""};
  // A missing "search" becomes an empty object at path "search". Its keys then count as absent,
  // and refusals are still named search.*.
  if (!document.is_object()) RefuseValue(top, "must be an object");
  const nlohmann::json none = nlohmann::json::object();
  const JsonPlace search = top.Has("search") ? top.Member("search") : JsonPlace{none, "search"};
  const OwnGrid own = ReadOwnGrid(top.Member("grid"));
  // The sides run from the first line to the last, 20 m and 12 m for the test site.
  const Metres sides[2] = {own.lines.xs.back() - own.lines.xs.front(),
                           own.lines.ys.back() - own.lines.ys.front()};
  const FamilyRanges ranges = ReadRanges(search, top, own, sides);
  problem.bodyWeightKg =
      search.Has("body_weight_kg") ? ReadBodyWeight(search.Member("body_weight_kg")) : 70;
  problem.cost = top.Has("cost") ? ReadCost(top.Member("cost")) : SearchCost{};
  // The size is checked before FamilyOf, so an oversized family is never enumerated.
  const double size = FamilySize(ranges);
  if (size > kMostCandidates)
    RefuseValue(search, "makes a family of " + ForPeople(size) + " designs, more than " +
                            ForPeople(kMostCandidates));
  // The base is the whole document without search and cost. A --soil option replaces any soil the
  // file gives.
  problem.base = document;
  problem.base.erase("search");
  problem.base.erase("cost");
  if (soilFromOption) problem.base["soil"] = SoilDocument(*soilFromOption);
  if (!problem.base.contains("soil"))
    RefuseValue(top.Member("soil"), "missing (give it here or with --soil)");
  problem.family = FamilyOf(ranges, sides[0], sides[1]);
  // Each kind is checked last, once the family exists.
  ReadEveryKind(problem);
}

}  // namespace

std::string ReadDesignSearch(const nlohmann::json& document, const LayeredEarth* soilFromOption,
                             DesignSearchProblem& problem) {
  // The problem is reset so that nothing from an earlier call remains. After a refusal it may hold
  // the parts read before it.
  problem = DesignSearchProblem{};
  try {
    ReadSearch(document, soilFromOption, problem);
    return "";
  } catch (const JsonValueError& refusal) {
    return refusal.message;
  }
}
