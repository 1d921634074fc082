// The plan drawn in a frame fitted to everything it shows, north (+y) up.
#include "PlanPicture.h"

#include <algorithm>
#include <cmath>

#include "FencePosts.h"
#include "ShortestNumber.h"
#include "SvgNumber.h"

namespace {

// Every pixel value in the picture is written through AppendCoordinate, so all coordinates share
// one format.
std::string Px(double value) {
  std::string text;
  AppendCoordinate(value, text);
  return text;
}

// The width is fixed and the height follows from the plan's proportions. The legend band lies
// below the bottom margin.
constexpr double kWidthPx = 640, kMarginPx = 24, kLegendPx = 28;

// The bounds enclose every point drawn. One scale serves both axes, so the plan keeps its
// proportions.
struct PlanFrame {
  double minX, minY, maxX, maxY, scale;  // pixels per metre
  double heightPx;
  std::string X(double x) const { return Px(kMarginPx + (x - minX) * scale); }
  // SVG's y grows downward, so y is measured from maxY: the northmost point lands on the top
  // margin.
  std::string Y(double y) const { return Px(kMarginPx + (maxY - y) * scale); }
};

// The frame covers the crushed-rock outline, both ends of every conductor, and every vertex of
// every fence path.
PlanFrame FrameOf(const GroundingDesign& design) {
  std::vector<SurfacePoint> points = design.surfaceLayerArea;
  for (const GroundConductor& c : design.conductors) {
    points.push_back({c.from.x, c.from.y});
    points.push_back({c.to.x, c.to.y});
  }
  for (const Fence& fence : design.fences)
    points.insert(points.end(), fence.path.begin(), fence.path.end());
  PlanFrame f{points[0].x, points[0].y, points[0].x, points[0].y, 1, 0};
  for (const SurfacePoint& p : points) {
    f.minX = std::min(f.minX, p.x), f.maxX = std::max(f.maxX, p.x);
    f.minY = std::min(f.minY, p.y), f.maxY = std::max(f.maxY, p.y);
  }
  // The wider extent sets the scale, filling the 592 px between the margins. The 1e-9 floor keeps
  // the division finite when all points coincide. Example: 100 m by 50 m gives 592 / 100 = 5.92
  // px/m and a height of 50 × 5.92 + 48 + 28 = 372 px.
  const double span = std::max({f.maxX - f.minX, f.maxY - f.minY, 1e-9});
  f.scale = (kWidthPx - 2 * kMarginPx) / span;
  f.heightPx = (f.maxY - f.minY) * f.scale + 2 * kMarginPx + kLegendPx;
  return f;
}

// Fence paths are left open; the crushed-rock outline is closed with Z.
std::string PolygonPath(const std::vector<SurfacePoint>& points, const PlanFrame& f, bool closed) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i)
    d += (i ? "L" : "M") + f.X(points[i].x) + "," + f.Y(points[i].y);
  return closed ? d + "Z" : d;
}

// A conductor whose ends share x and y runs straight down and shows from above as one point, so it
// is drawn as a dot.
bool IsRod(const GroundConductor& c) { return c.from.x == c.to.x && c.from.y == c.to.y; }

}  // namespace

std::string PlanPictureSvg(const GroundingDesign& design) {
  const PlanFrame f = FrameOf(design);
  const std::string height = Px(f.heightPx), width = Px(kWidthPx);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"" + width +
                    "\" height=\"" + height + "\" fill=\"white\"/>\n";
  if (!design.surfaceLayerArea.empty())
    svg += "<path d=\"" + PolygonPath(design.surfaceLayerArea, f, true) +
           "\" fill=\"#e8dcc8\" stroke=\"#6b4423\" stroke-width=\"1.5\"/>\n";
  // All other conductors become move-line pairs in a single path. The rods are gathered so they
  // can be drawn last, over the wires and fences.
  std::string wires, rods;
  for (const GroundConductor& c : design.conductors) {
    if (IsRod(c))
      rods += "<circle cx=\"" + f.X(c.from.x) + "\" cy=\"" + f.Y(c.from.y) + "\" r=\"4\"/>";
    else
      wires += "M" + f.X(c.from.x) + "," + f.Y(c.from.y) + "L" + f.X(c.to.x) + "," + f.Y(c.to.y);
  }
  if (!wires.empty()) svg += "<path d=\"" + wires + "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
  for (const FenceRequest& fence : FenceRequests(design)) {
    svg += "<path d=\"" + PolygonPath(fence.path, f, false) +
           "\" fill=\"none\" stroke=\"#555\" stroke-width=\"2\"" +
           (fence.bonded ? "" : " stroke-dasharray=\"6 4\"") + "/>\n";
    // Each post is a 4 px square centred on its from point, hence the 2 px shift back from the
    // mapped position.
    for (const GroundConductor& post : fence.posts)
      svg += "<rect x=\"" + Px(kMarginPx + (post.from.x - f.minX) * f.scale - 2) + "\" y=\"" +
             Px(kMarginPx + (f.maxY - post.from.y) * f.scale - 2) +
             "\" width=\"4\" height=\"4\" fill=\"#555\"/>";
  }
  // Drawn after everything else, so the rods sit on top; the group's fill colours every dot.
  svg += "<g fill=\"#1f4e99\">" + rods + "</g>\n";
  // The legend sits 8 px above the bottom edge, inside the legend band, and gives the extent in
  // metres. The crushed-rock entry appears only when the design has that area.
  svg += "<text x=\"" + Px(kMarginPx) + "\" y=\"" + Px(f.heightPx - 8) + "\">x " +
         ForPeople(f.minX) + " to " + ForPeople(f.maxX) + " m, y " + ForPeople(f.minY) + " to " +
         ForPeople(f.maxY) +
         " m; black: conductors, blue dots: rods, grey: fences (dashed: not bonded)" +
         (design.surfaceLayerArea.empty() ? "" : ", brown: crushed rock") + "</text>\n</svg>\n";
  return svg;
}
