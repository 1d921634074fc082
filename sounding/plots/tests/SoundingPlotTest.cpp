// The sounding plot's text: title, units, the readings drawn and the layer
// table, and what it leaves out.
#include "SoundingPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "SamplePlots.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

const SoundingPlot& AwkwardPlot(const std::string& name) {
  static const std::vector<NamedPlot> samples = AwkwardPlots();
  for (const NamedPlot& sample : samples) {
    if (sample.name == name) return sample.plot;
  }
  ADD_FAILURE() << "no sample " << name;
  return samples.front().plot;
}

// The path data of the fitted curve, the last path in its style (the
// legend's sample line comes first).
std::string CurvePathData(const std::string& svg) {
  const std::size_t style = svg.rfind("\" fill=\"none\" stroke=\"#c62828\"");
  if (style == std::string::npos) return "";
  const std::size_t start = svg.rfind("<path d=\"", style) + 9;
  return svg.substr(start, style - start);
}

TEST(SoundingPlot, TitleCarriesTheRmsAndUserTextOnlyEscaped) {
  SoundingPlot plot = TwoLayerWennerPlot();
  plot.title = "Pit <3> & \"B\"";
  plot.rmsPercent = 1.2;
  EXPECT_NE(
      SoundingPlotSvg(plot).find(">Pit &lt;3&gt; &amp; &quot;B&quot; &#8212; RMS 1.20 %</text>"),
      std::string::npos);
  plot.title.clear();
  EXPECT_NE(SoundingPlotSvg(plot).find(">RMS 1.20 %</text>"), std::string::npos);
  plot.title = "Station 4";
  plot.rmsPercent = std::nan("");
  const std::string svg = SoundingPlotSvg(plot);
  EXPECT_NE(svg.find(">Station 4</text>"), std::string::npos);
  EXPECT_EQ(svg.find("RMS"), std::string::npos);
}

TEST(SoundingPlot, ATooLongTitleEndsInAnEllipsis) {
  SoundingPlot plot = TwoLayerWennerPlot();
  plot.rmsPercent = std::nan("");
  plot.title = std::string(kLongestPlotTitle, 'x');
  EXPECT_NE(SoundingPlotSvg(plot).find(">" + plot.title + "</text>"), std::string::npos);
  plot.title = std::string(kLongestPlotTitle - 1, 'x') + "\xC3\xBC" + "yz";  // u umlaut
  EXPECT_NE(SoundingPlotSvg(plot).find(">" + std::string(kLongestPlotTitle - 1, 'x') +
                                       "&#8230;</text>"),
            std::string::npos);
  // The title's end says what is shown and is kept whole.
  plot.title = std::string(kLongestPlotTitle, 'x');
  plot.titleEnd = ": station N1, wenner array";
  EXPECT_NE(SoundingPlotSvg(plot).find(">" + std::string(kLongestPlotTitle - 27, 'x') +
                                       "&#8230;: station N1, wenner array</text>"),
            std::string::npos);
  plot.title = "VES 3";
  EXPECT_NE(SoundingPlotSvg(plot).find(">VES 3: station N1, wenner array</text>"),
            std::string::npos);
  plot.titleEnd = std::string(kLongestPlotTitle, 'y');
  EXPECT_NE(SoundingPlotSvg(plot).find(">&#8230;" + plot.titleEnd + "</text>"), std::string::npos);
}

// The model panel's labels come between the curve panel's axis names and
// its own; the depth labels are the right-aligned ones.
std::string DepthLabels(const std::string& svg) {
  const std::size_t start = svg.find(">Apparent resistivity");
  return svg.substr(start, svg.find(">Depth") - start);
}

TEST(SoundingPlot, TheDepthAxisEndsNearTheDepthAsked) {
  SoundingPlot plot = TwoLayerWennerPlot();
  plot.spacing.push_back(900);  // spacings alone would take the axis to 1000
  plot.observed.push_back(36);
  const char kLabel1000[] = "text-anchor=\"end\">1000</text>";
  EXPECT_NE(DepthLabels(SoundingPlotSvg(plot)).find(kLabel1000), std::string::npos);
  plot.depthAxisEnd = 61;  // twice the deepest median depth of investigation, say
  std::string labels = DepthLabels(SoundingPlotSvg(plot));
  EXPECT_EQ(labels.find(kLabel1000), std::string::npos);
  EXPECT_EQ(labels.find("text-anchor=\"end\">100</text>"), std::string::npos);
  EXPECT_NE(labels.find("<text x=\"598\" y=\"424\" text-anchor=\"end\">70</text>"),
            std::string::npos);  // at the bottom edge
  // An interface below the end takes the axis just past it.
  plot.model = {{180, 35}, {75}};
  labels = DepthLabels(SoundingPlotSvg(plot));
  EXPECT_NE(labels.find("text-anchor=\"end\">80</text>"), std::string::npos);
}

struct Rectangle {
  double left, top, right, bottom;
};

// The rectangles of the range shading, "Mx,yHxVyHxZ" each.
std::vector<Rectangle> ShadedRectangles(const std::string& svg) {
  std::vector<Rectangle> rectangles;
  const std::size_t style = svg.find("\" fill=\"#bfd5ef\"/>");
  if (style == std::string::npos) return rectangles;
  const std::size_t start = svg.rfind("<path d=\"", style) + 9;
  std::string data = svg.substr(start, style - start);
  for (char& c : data) {
    if (c == ',' || c == 'M' || c == 'H' || c == 'V' || c == 'Z') c = ' ';
  }
  std::istringstream numbers(data);
  Rectangle r;
  double again;
  while (numbers >> r.left >> r.top >> r.right >> r.bottom >> again)
    rectangles.push_back(r);
  return rectangles;
}

TEST(SoundingPlot, ShadesTheRangeOfModelsToTheEdgeWhereAnEndIsNotKnown) {
  SoundingPlot plot = TwoLayerWennerPlot();
  plot.depthAxisEnd = 61;  // depth 0.1 .. 70 m
  const double infinity = std::numeric_limits<double>::infinity();
  plot.ranges = {{150, 220, 2, 3}, {0, infinity, 0, 0}};
  const std::string svg = SoundingPlotSvg(plot);
  // Resistivity 10 .. 1000 over 605 .. 765 px; depth over 75 .. 420 px.
  const auto x = [](double rho) { return 605 + 80 * std::log10(rho / 10); };
  const auto y = [](double depth) {
    return 75 + 345 * std::log10(depth / 0.1) / std::log10(700);
  };
  const Rectangle expected[] = {
      {x(150), 75, x(220), y(3)},  // the top layer, from the surface
      {605, y(2), 765, y(3)},      // its bottom, to the half-space's unknown ends
      {605, y(2), 765, 420},       // the half-space, from its shallowest top down
  };
  const std::vector<Rectangle> shaded = ShadedRectangles(svg);
  ASSERT_EQ(shaded.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(shaded[i].left, expected[i].left, 0.006);
    EXPECT_NEAR(shaded[i].top, expected[i].top, 0.006);
    EXPECT_NEAR(shaded[i].right, expected[i].right, 0.006);
    EXPECT_NEAR(shaded[i].bottom, expected[i].bottom, 0.006);
  }
  // Behind the profile and the grid, and said what it is.
  EXPECT_LT(svg.find("fill=\"#bfd5ef\"/>"), svg.rfind("stroke=\"#c4c4c4\""));
  EXPECT_NE(svg.find(">95 % range of models</text>"), std::string::npos);
  // Ranges that are not one per layer are no ranges.
  plot.ranges.pop_back();
  const std::string unshaded = SoundingPlotSvg(plot);
  EXPECT_TRUE(ShadedRectangles(unshaded).empty());
  EXPECT_EQ(unshaded.find("range of models"), std::string::npos);
}

TEST(SoundingPlot, RangesBeyondTheAxisStopAtTheEdgeAndFiniteOnesWidenIt) {
  SoundingPlot plot = TwoLayerWennerPlot();
  plot.depthAxisEnd = 61;
  plot.ranges = {{150, 2000, 2, 500}, {30, 40, 0, 0}};
  const std::vector<Rectangle> shaded = ShadedRectangles(SoundingPlotSvg(plot));
  ASSERT_EQ(shaded.size(), 3u);
  EXPECT_EQ(shaded[0].bottom, 420);  // 500 m lies below the axis's 70
  EXPECT_LT(shaded[0].right, 765);   // 2000 ohm-m takes the axis to 10000
  EXPECT_NEAR(shaded[0].right, 605 + 160 / 3.0 * std::log10(200.0), 0.006);  // 3 decades
}

TEST(SoundingPlot, WholeDocumentIsPlainAsciiWithUserTextEscaped) {
  for (const NamedPlot& sample : AwkwardPlots()) {
    const std::string svg = SoundingPlotSvg(sample.plot);
    SCOPED_TRACE(sample.name);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (char c : svg) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
    EXPECT_EQ(svg.find("<!--"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
}

TEST(SoundingPlot, ShowsFeetAndOhmFeetWhenAsked) {
  SoundingPlot plot = TwoLayerWennerPlot();
  std::string svg = SoundingPlotSvg(plot);
  EXPECT_NE(svg.find(">Spacing a (m)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Apparent resistivity (&#937;&#183;m)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Depth (m)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">180</text>"), std::string::npos);  // the layer table
  EXPECT_NE(svg.find(">2.4</text>"), std::string::npos);
  plot.feet = true;
  svg = SoundingPlotSvg(plot);
  EXPECT_NE(svg.find(">Spacing a (ft)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Apparent resistivity (&#937;&#183;ft)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Depth (ft)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">590.6</text>"), std::string::npos);  // 180 / 0.3048
  EXPECT_NE(svg.find(">7.874</text>"), std::string::npos);  // 2.4 / 0.3048
  EXPECT_EQ(svg.find(">180</text>"), std::string::npos);
}

TEST(SoundingPlot, DrawsOnlyWhatALogAxisCanHold) {
  const std::string svg = SoundingPlotSvg(AwkwardPlot("wild values"));
  // Twelve good readings and the legend's marker; the curve in two pieces
  // on either side of its point at spacing 0.
  EXPECT_EQ(Occurrences(svg, "<circle"), 12 + 1);
  EXPECT_EQ(Occurrences(CurvePathData(svg), "M"), 2);
  EXPECT_EQ(Occurrences(CurvePathData(svg), "L"), 2);
  // A model it cannot draw gets neither a step profile nor a table.
  const std::string broken = SoundingPlotSvg(AwkwardPlot("broken model"));
  EXPECT_EQ(broken.find(">Layer</text>"), std::string::npos);
  EXPECT_EQ(Occurrences(broken, "stroke=\"#222\""), 0);
}

}  // namespace
