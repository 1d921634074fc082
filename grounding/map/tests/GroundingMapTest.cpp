// The map's content: colour bands, contours, the conductors, the maxima, the
// scale with the tolerable voltages, and the verdicts in the title, under
// limits the IEEE 80 equations give.
#include <gtest/gtest.h>

#include <string>

#include "Contours.h"
#include "SampleMaps.h"
#include "TouchColours.h"

namespace {

int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

TEST(TouchColours, BandsOfATenth) {
  EXPECT_EQ(TouchBand(0.05), 0);
  EXPECT_EQ(TouchBand(0.95), 9);
  EXPECT_EQ(TouchBand(1), 9);
  EXPECT_EQ(TouchBand(-0.01), 0);
}

TEST(Contours, HeaderExample) {
  // Touch 0 along the west column and the GPR along the east one.
  const SurfaceSamples samples{{0, 0}, 1, 1, 2, 2, {100, 0, 100, 0}};
  const TouchField field{samples, 100, 1};
  const MapFrame frame{0, 0, 10, {0, 0, 1, 1}};
  std::string svg;
  AppendContour(field, frame, 0.5, "", svg);
  EXPECT_EQ(svg, "<path d=\"M5,10L5,0\" fill=\"none\"/>\n");
  svg.clear();
  AppendContour(field, frame, 1.5, "", svg);
  EXPECT_EQ(svg, "");
}

// The text of the element that starts with `start`, up to its end.
std::string TextFrom(const std::string& svg, const std::string& start) {
  const size_t at = svg.find(start);
  if (at == std::string::npos) return "";
  return svg.substr(at, svg.find("</text>", at) - at);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(GroundingMap, ShowsTheConductorsMaximaAndLimits) {
  const std::string svg = SampleMap(BareSoilLimits());
  EXPECT_EQ(Count(svg, "<circle cx="), 2);  // the rod and the largest touch
  EXPECT_NE(svg.find("url(#above70kg)"), std::string::npos);
  // Both touch limits below the GPR, marked on the scale.
  EXPECT_NE(svg.find("50 kg limit"), std::string::npos);
  EXPECT_NE(svg.find("70 kg limit"), std::string::npos);
  EXPECT_EQ(svg.find("&gt; GPR"), std::string::npos);
  EXPECT_NE(svg.find("max touch"), std::string::npos);
  EXPECT_NE(svg.find("max step"), std::string::npos);
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

// The title's verdicts on the largest touch and step voltages, each on its
// own line, under limits that give each verdict.
TEST(GroundingMap, TitleGivesTheVerdictOnTouchAndOnStep) {
  struct Case {
    const char* soil;
    ShockLimits limits;
    const char* touch;
    const char* step;
  };
  const Case cases[] = {
      {"bare", BareSoilLimits(), "UNSAFE for 50 kg and 70 kg", "UNSAFE for 50 kg and 70 kg"},
      {"crushed rock", CrushedRockLimits(), "UNSAFE for 50 kg, safe for 70 kg",
       "safe for 50 kg and 70 kg"},
      {"asphalt", AsphaltLimits(), "safe for 50 kg and 70 kg", "safe for 50 kg and 70 kg"},
  };
  for (const Case& c : cases) {
    const std::string svg = SampleMap(c.limits);
    const std::string touch = TextFrom(svg, "Largest touch "),
                      step = TextFrom(svg, "Largest step ");
    EXPECT_TRUE(EndsWith(touch, std::string("): ") + c.touch)) << c.soil << ": " << touch;
    EXPECT_TRUE(EndsWith(step, std::string("): ") + c.step)) << c.soil << ": " << step;
  }
}

TEST(GroundingMap, ALimitAboveTheGprIsNotedUnderTheScale) {
  const std::string svg = SampleMap(AsphaltLimits());
  EXPECT_EQ(svg.find("url(#above70kg)"), std::string::npos);
  EXPECT_FALSE(EndsWith(TextFrom(svg, "50 kg limit "), "&gt; GPR"));
  EXPECT_TRUE(EndsWith(TextFrom(svg, "70 kg limit "), "&gt; GPR"));
}

// The crushed rock's edge is drawn where the analysis was given it.
TEST(GroundingMap, TheRockIsOutlinedWhereItsExtentIsGiven) {
  const char* rockEdge = "stroke=\"#6b4423\"";
  EXPECT_EQ(Count(SampleMap(CrushedRockLimits()), rockEdge), 0);
  AnalysisRequest request;
  request.rockArea = {{-1, -1}, {13, -1}, {13, 7}, {-1, 7}};
  const GroundingAnalysis a =
      AnalyseGrounding(SampleConductors(), LayeredEarth{{kSampleTopSoil, 50}, {2}}, 500, request);
  const std::string svg =
      GroundingMapSvg(SampleConductors(), a, CrushedRockLimits(),
                      VerdictOf(ShockPlacesOf(a, {CrushedRockLimits(), BareSoilLimits()})));
  EXPECT_EQ(Count(svg, rockEdge), 1);
}

}  // namespace
