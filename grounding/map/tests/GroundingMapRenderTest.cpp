// The map rendered by rsvg-convert, which fails on SVG that is not
// well-formed: the sample must give a PNG of the document's size.
#include <gtest/gtest.h>

#include <string>

#include "SampleMaps.h"
#include "SvgRendering.h"

namespace {

TEST(GroundingMapRender, RendersAtTheDocumentSize) {
  const std::string svg = SampleMap(BareSoilLimits());
  const size_t width = svg.find("width=\"", svg.find("<svg")) + 7;
  const size_t height = svg.find("height=\"", width) + 8;
  const SvgRendering rendering = RenderSvg(svg);
  EXPECT_EQ(std::to_string(rendering.width), svg.substr(width, svg.find('"', width) - width));
  EXPECT_EQ(std::to_string(rendering.height), svg.substr(height, svg.find('"', height) - height));
}

}  // namespace
