// The map's content: colour bands, contours, the conductors, the maxima, the
// scale with the tolerable voltages, and the verdict in the title.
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

TEST(GroundingMap, ShowsTheConductorsMaximaLimitsAndVerdict) {
  const GroundingAnalysis& a = SampleAnalysis();
  const std::string svg = GroundingMapSvg(SampleConductors(), a, SampleLimits(a));
  EXPECT_EQ(Count(svg, "<circle cx="), 2);  // the rod and the largest touch
  EXPECT_NE(svg.find("url(#above70kg)"), std::string::npos);
  EXPECT_NE(svg.find("70 kg limit"), std::string::npos);
  EXPECT_NE(svg.find("50 kg limit"), std::string::npos);
  EXPECT_NE(svg.find("&gt; GPR"), std::string::npos);  // the 50 kg limit is above it
  EXPECT_NE(svg.find("Largest touch"), std::string::npos);
  EXPECT_NE(svg.find("safe for 50 kg, UNSAFE for 70 kg"), std::string::npos);
  EXPECT_NE(svg.find("step"), std::string::npos);
  EXPECT_NE(svg.find("UNSAFE for 50 kg and 70 kg"), std::string::npos);
  EXPECT_NE(svg.find("max touch"), std::string::npos);
  EXPECT_NE(svg.find("max step"), std::string::npos);
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(GroundingMap, SafeDesignHasNoHatching) {
  const GroundingAnalysis& a = SampleAnalysis();
  const ShockLimits generous{1, 2 * a.gpr, 2 * a.gpr, 2 * a.gpr, 2 * a.gpr};
  const std::string svg = GroundingMapSvg(SampleConductors(), a, generous);
  EXPECT_EQ(svg.find("url(#above70kg)"), std::string::npos);
  EXPECT_NE(svg.find("safe for 50 kg and 70 kg"), std::string::npos);
}

}  // namespace
