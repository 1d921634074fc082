// A design too large for the analysis is refused from a count of its text
// before its document is read: designs just within and just beyond the limit,
// each with a key the reader refuses before anything else, so that a
// refusal for the size shows that the document was never read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnalysisSize.h"
#include "DesignReader.h"
#include "GroundingAnalysis.h"
#include "Segments.h"

namespace {

using nlohmann::json;

json Design() {
  return json::parse(R"({"soil": {"layers": [{"rho_ohm_m": 100}]},
                         "fault": {"grid_current_a": 1000, "duration_s": 0.5}})");
}

json Conductor(double x0, double y0, double x1, double y1) {
  return {{"from_m", {x0, y0, 0.5}}, {"to_m", {x1, y1, 0.5}}, {"diameter_m", 0.01}};
}

// `count` pieces 0.5 m long in a row along one line, starting 2 m apart,
// each a conductor of its own making at least 3 segments; the first
// `longer` of them 1 m long, making 4.
json InARow(int count, int longer) {
  json design = Design();
  for (int i = 0; i < count; ++i)
    design["conductors"].push_back(Conductor(2 * i, 0, 2 * i + (i < longer ? 1 : 0.5), 0));
  return design;
}

// A grid of 2 lines along y 0.5 m apart and `acrossY` lines along x 0.5 mm
// apart: those along x make 3 segments each at the least.
json Grid(int acrossY) {
  json design = Design();
  design["grid"] = {
      {"x_m", {0, 0.5}}, {"y_m", json::array()}, {"depth_m", 0.5}, {"diameter_m", 0.01}};
  for (int j = 0; j < acrossY; ++j) design["grid"]["y_m"].push_back(j * 0.0005);
  return design;
}

// The design's text with a key the reader refuses first.
std::string WithUnknownKey(json design) {
  design["note"] = "none";
  return design.dump();
}

std::string Refusal(const std::string& text) {
  GroundingDesign design;
  std::string error;
  EXPECT_FALSE(ReadDesignForAnalysis(text, design, error));
  return error;
}

const char kUnknownKey[] =
    "note: unknown key (known: soil, grid, rods, conductors, surface_layer, fault, points_m, "
    "touch_area_m, rod_pattern, fences; lengths also in _ft)";

// The largest n in 1 .. 10^7 whose design of size sizeOf(n) the analysis
// takes, by bisection (the memory grows with n).
template <typename SizeOf>
int MostWithin(SizeOf sizeOf) {
  int within = 1, beyond = 10000000;
  while (beyond - within > 1) {
    const int middle = within + (beyond - within) / 2;
    (TooLargeForAnalysis(sizeOf(middle)).empty() ? within : beyond) = middle;
  }
  return within;
}

// InARow(count, longer)'s size as the analysis counts it.
AnalysisSize InARowSize(int count, int longer) {
  const Metres end = 2 * (count - 1) + (count <= longer ? 1 : 0.5);
  return {static_cast<double>(count), 3.0 * count + longer, SurfaceSamplesOver({0, 0, end, 0})};
}

// Grid(acrossY)'s size as the analysis counts it.
AnalysisSize GridSize(int acrossY) {
  const Metres alongY = (acrossY - 1) * 0.0005;
  return {acrossY + 2.0, 2 * SegmentsAtLeastAlong(alongY) + 3.0 * acrossY,
          SurfaceSamplesOver({0, 0, 0.5, alongY})};
}

TEST(DesignSizeCountTest, ADesignJustBeyondTheLimitIsRefusedBeforeItsDocumentIsBuilt) {
  // In a row: `count` conductors of 3 segments at the limit, then as many
  // 1 m long as pass it by a segment.
  const int count = MostWithin([](int n) { return InARowSize(n, 0); });
  int longer = 1;
  while (TooLargeForAnalysis(InARowSize(count, longer)).empty()) ++longer;
  ASSERT_LE(longer, 3);
  json copies = Design();
  for (int i = 0; i <= 3 * count; ++i) copies["conductors"].push_back(Conductor(0, 0, 1, 0));
  const int acrossY = MostWithin(GridSize);
  json gridWithCopy = Grid(acrossY);
  gridWithCopy["conductors"].push_back(Conductor(0, 0, 0.5, 0));
  // A rod at the grid's depth and a vertical piece that continues it are one
  // conductor of 0.5 m, making 3 segments.
  json gridWithRod = Grid(acrossY - 1);
  gridWithRod["rods"] = {{{"x_m", 0.25}, {"y_m", 0}, {"length_m", 0.25}, {"diameter_m", 0.01}}};
  gridWithRod["conductors"] = {
      {{"from_m", {0.25, 0, 0.75}}, {"to_m", {0.25, 0, 1}}, {"diameter_m", 0.01}}};
  json outOfBounds = InARow(count, longer);
  outOfBounds["conductors"][0]["to_m"][0] = 1e8;
  const std::pair<std::string, std::string> cases[] = {
      {WithUnknownKey(InARow(count, longer - 1)), kUnknownKey},
      {WithUnknownKey(InARow(count, longer)), TooLargeForAnalysis(InARowSize(count, longer))},
      // Copies of one piece are one conductor.
      {WithUnknownKey(copies), kUnknownKey},
      // At the limit, with a copy of a grid line that is one conductor with it.
      {WithUnknownKey(gridWithCopy), kUnknownKey},
      {WithUnknownKey(gridWithRod), kUnknownKey},
      {WithUnknownKey(Grid(acrossY + 1)), TooLargeForAnalysis(GridSize(acrossY + 1))},
      // The one longer piece, out of bounds, is refused for that.
      {outOfBounds.dump(), "conductors[0].to_m[0]: must lie within -1e7 .. 1e7 m"},
  };
  for (const auto& [text, refusal] : cases) EXPECT_EQ(Refusal(text), refusal);
}

TEST(DesignSizeCountTest, ADesignWithinTheLimitIsReadWhole) {
  const int acrossY = MostWithin(GridSize);
  GroundingDesign design;
  std::string error;
  ASSERT_TRUE(ReadDesignForAnalysis(Grid(acrossY).dump(), design, error)) << error;
  EXPECT_EQ(TooLargeForAnalysis(SizeOf(design.conductors)), "");
  EXPECT_EQ(SizeOf(design.conductors).segments, GridSize(acrossY).segments);
}

}  // namespace
