// A fitted sounding as SVG: the readings, the curve by segments, the model.
#include "SoundingPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "ElectrodeArrayNames.h"
#include "FittedCurve.h"
#include "InvestigationDepth.h"
#include "ReadingColumns.h"
#include "SoundingPlot.h"

namespace {

constexpr double kNoPoint = std::numeric_limits<double>::quiet_NaN();  // breaks a curve

// The value that tells a reading's segment: MN/2 for Schlumberger, the
// dipole length a for the arrays with a separation factor, none for others.
double SegmentKey(ElectrodeArray array, const ReadingLayout& layout) {
  if (array == ElectrodeArray::Schlumberger) return layout.electrodes.xN;
  if (GeometryOf(array) == ArrayGeometry::SpacingAndFactor) return layout.a;
  return 0;
}

// The fitted curve, one piece per segment in order of the segments' first
// readings, the pieces apart. One segment is drawn as the array's own curve
// (see SampleFittedCurve); several each at their own readings.
void AppendSegmentedCurve(const ReadingsTable& table, size_t index, const LayeredEarth& earth,
                          const std::vector<Metres>& spacings, SoundingPlot& plot) {
  const std::vector<size_t>& members = table.soundings[index].readings;
  std::vector<double> keys;
  std::map<double, std::vector<size_t>> segments;  // key -> places in the sounding
  for (size_t i = 0; i < members.size(); ++i) {
    const double key = SegmentKey(table.array, table.LayoutOf(table.readings[members[i]]));
    if (segments.find(key) == segments.end()) keys.push_back(key);
    segments[key].push_back(i);
  }
  if (keys.size() == 1) {
    std::vector<Electrodes> electrodes;
    for (size_t reading : members)
      electrodes.push_back(table.LayoutOf(table.readings[reading]).electrodes);
    const SampledCurve curve = SampleFittedCurve(table.array, electrodes, spacings, earth);
    plot.curveSpacing = curve.spacing;
    plot.curveRho = curve.rho;
    return;
  }
  for (double key : keys) {
    std::vector<Electrodes> electrodes;
    std::vector<Metres> segmentSpacings;
    for (size_t i : segments[key]) {
      electrodes.push_back(table.LayoutOf(table.readings[members[i]]).electrodes);
      segmentSpacings.push_back(spacings[i]);
    }
    // The general array's curve is the response at the readings themselves.
    const SampledCurve curve =
        SampleFittedCurve(ElectrodeArray::General, electrodes, segmentSpacings, earth);
    if (!plot.curveSpacing.empty()) {
      plot.curveSpacing.push_back(kNoPoint);
      plot.curveRho.push_back(kNoPoint);
    }
    plot.curveSpacing.insert(plot.curveSpacing.end(), curve.spacing.begin(), curve.spacing.end());
    plot.curveRho.insert(plot.curveRho.end(), curve.rho.begin(), curve.rho.end());
  }
}

constexpr double kUnknownHigh = std::numeric_limits<double>::infinity();

// A range's ends for the picture: a held value is its own range; an end
// running to the fit's bound, or a range not determined, is not known.
std::pair<double, double> ShownEnds(double value, bool held, std::pair<double, double> range,
                                    std::pair<bool, bool> atBound) {
  if (held) return {value, value};
  if (std::isnan(range.first)) return {0, kUnknownHigh};
  return {atBound.first ? 0 : range.first, atBound.second ? kUnknownHigh : range.second};
}

// Each layer's range of models: its resistivity's, and its bottom's depth
// as its fitted top plus its thickness's range (a bottom not known lies
// anywhere below the top). The tool always asks for ranges, so one missing
// was not determined: with no more readings than parameters, all are.
std::vector<LayerRange> RangesOfModels(const InversionResult& result) {
  std::vector<LayerRange> ranges;
  Metres top = 0;
  for (size_t i = 0; i < result.determination.size(); ++i) {
    const LayerDetermination& d = result.determination[i];
    const auto rho =
        ShownEnds(result.earth.resistivity[i], d.rhoFixed, d.rhoRange, d.rhoRangeAtBound);
    LayerRange range = {rho.first, rho.second, 0, 0};
    if (i < result.earth.thickness.size()) {
      const Metres h = result.earth.thickness[i];
      const auto thickness = ShownEnds(h, d.thicknessFixed, d.thicknessRange,
                                       d.thicknessRangeAtBound);
      range.shallowestBottom = top + thickness.first;
      range.deepestBottom = top + thickness.second;
      top += h;
    }
    ranges.push_back(range);
  }
  return ranges;
}

std::string FileNameWithoutFolders(const std::string& file) {
  if (file == "-") return "standard input";
  const size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string PictureTitle(const ReadingsTable& table, const std::string& file) {
  return table.title.empty() ? FileNameWithoutFolders(file) : table.title;
}

std::string PictureTitleEnd(const ReadingsTable& table, size_t index) {
  const std::string array = NameOfElectrodeArray(table.array) + std::string(" array");
  return HasStationColumn(table) ? ": station " + table.soundings[index].station + ", " + array
                                 : ", " + array;
}

std::string SoundingPictureSvg(const ReadingsTable& table, size_t index,
                               const InversionResult& result, const std::string& file, bool feet) {
  const Sounding& sounding = table.soundings[index];
  SoundingPlot plot;
  plot.title = PictureTitle(table, file);
  plot.titleEnd = PictureTitleEnd(table, index);
  plot.feet = feet;
  plot.spacingName = PlotSpacingName(table.array);
  for (const FittedReading& reading : result.fitted) plot.observed.push_back(reading.observed);
  Metres deepest = 0;
  for (size_t reading : sounding.readings) {
    const ReadingLayout& layout = table.LayoutOf(table.readings[reading]);
    plot.spacing.push_back(layout.spacing);
    deepest = std::max(deepest, MedianDepthOfInvestigation(layout.electrodes));
  }
  plot.depthAxisEnd = 2 * deepest;
  AppendSegmentedCurve(table, index, result.earth, plot.spacing, plot);
  plot.model = result.earth;
  plot.ranges = RangesOfModels(result);
  plot.rmsPercent = result.rmsPercent;
  return SoundingPlotSvg(plot);
}
