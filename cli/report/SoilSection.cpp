// Tables and pictures of the fitted soundings, numbers as invert's report
// words them (ShortestNumber.h's ForPeople).
#include "SoilSection.h"

#include <cmath>

#include "HtmlText.h"
#include "LayerDeterminationOutput.h"
#include "ReadingColumns.h"
#include "ShortestNumber.h"
#include "SoundingPicture.h"
#include "Units.h"

namespace {

// Wraps text in a cell as given; callers escape whatever is user text.
std::string Cell(const std::string& text) { return "<td>" + text + "</td>"; }

// A non-finite value, NaN or infinity, shows as an em dash rather than a number.
std::string FigureOrDash(double value) {
  return std::isfinite(value) ? ForPeople(value) : "&#8212;";
}

// Each reading with the fit's value there; a suspect or excluded reading
// marked in words and by its row's shade.
void AppendReadings(const ReadingsTable& table, size_t index, const InversionResult& result,
                    bool feet, std::string& html) {
  html += "<table class=\"readings\"><thead><tr><th>Line</th><th>Spacing";
  // With feet, the spacing gets two columns, feet then metres; otherwise it gets one column in
  // metres.
  html += feet ? " (ft)</th><th>Spacing (m)" : " (m)";
  html +=
      "</th><th>Measured &#961;<sub>a</sub> (&#937;&#183;m)</th>"
      "<th>Calculated &#961;<sub>a</sub> (&#937;&#183;m)</th><th>Note</th></tr></thead><tbody>\n";
  // The sounding holds indices into the table's shared readings, while the fit's values are taken
  // by position. So result.fitted must run in the same order as these indices.
  const std::vector<size_t>& readings = table.soundings[index].readings;
  for (size_t i = 0; i < readings.size(); ++i) {
    const Reading& reading = table.readings[readings[i]];
    const FittedReading& fitted = result.fitted[i];
    // When a reading is both, "suspect" wins over "excluded". The note doubles as the row's class,
    // which the page's style shades.
    const char* note = fitted.suspect ? "suspect" : fitted.excluded ? "excluded" : "";
    // A reading with no note gets a plain row with no class attribute.
    html += std::string("<tr") + (*note ? " class=\"" + std::string(note) + "\"" : "") + ">";
    html += Cell(std::to_string(reading.line));
    html += Cell(Html(ReadingSpacingText(table, reading, feet)));
    if (feet) html += Cell(Html(ReadingSpacingText(table, reading, false)));
    html += Cell(ForPeople(fitted.observed)) + Cell(FigureOrDash(fitted.calculated));
    html += Cell(note) + "</tr>\n";
  }
  html += "</tbody></table>\n";
}

// A non-finite lower end means no range is shown. Both ends are scaled by perUnit, which every
// call here gives as 1.
std::string Range(const std::pair<double, double>& range, double perUnit) {
  if (!std::isfinite(range.first)) return "&#8212;";
  return ForPeople(range.first * perUnit) + " &#8211; " + ForPeople(range.second * perUnit);
}

void AppendLayers(const InversionResult& result, std::string& html) {
  html +=
      "<table class=\"layers\"><thead><tr><th>Layer</th><th>&#961; (&#937;&#183;m)</th>"
      "<th>95 % range</th><th>Thickness (m)</th><th>95 % range (m)</th>"
      "<th>Depth to bottom (m)</th><th>(ft)</th></tr></thead><tbody>\n";
  const LayeredEarth& earth = result.earth;
  for (size_t i = 0; i < earth.resistivity.size(); ++i) {
    // The earth has one more resistivity than thicknesses. The last layer, at index
    // thickness.size(), is the half-space and has no thickness, range or depth.
    const bool half = i == earth.thickness.size();
    const LayerDetermination& d = result.determination[i];
    html += "<tr>" + Cell(std::to_string(i + 1)) + Cell(ForPeople(earth.resistivity[i])) +
            Cell(Range(d.rhoRange, 1));
    // The four cells left blank for the half-space keep its row as wide as the header.
    html += half ? Cell("half-space") + Cell("") + Cell("") + Cell("")
                 : Cell(ForPeople(earth.thickness[i])) + Cell(Range(d.thicknessRange, 1)) +
                       Cell(ForPeople(result.depths[i])) +
                       Cell(ForPeople(FeetFromMetres(result.depths[i])));
    html += "</tr>\n";
  }
  html += "</tbody></table>\n";
  std::string lines;
  AppendLayerDeterminationReport(result, lines);
  // When nothing is reported about determination, the list is left out.
  if (lines.empty()) return;
  html += "<ul class=\"determination\">\n";
  size_t start = 0;
  // Each newline-ended line becomes an item with its first two characters dropped; text after the
  // last newline is not shown.
  for (size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
    html += "<li>" + Html(lines.substr(start + 2, end - start - 2)) + "</li>\n";
  html += "</ul>\n";
}

void AppendLayerCounts(const InversionResult& result, std::string& html) {
  // No layer counts tried means the count was given, so a sentence replaces the table.
  if (result.layerCounts.empty()) {
    html += "<p>The layer count was given: " + std::to_string(result.earth.resistivity.size()) +
            ".</p>\n";
    return;
  }
  html +=
      "<table class=\"counts\"><thead><tr><th>Layers</th><th>RMS misfit (%)</th>"
      "<th>AICc</th><th>Outcome</th></tr></thead><tbody>\n";
  for (const LayerCountFit& fit : result.layerCounts) {
    const bool chosen = fit.layers == result.chosenLayerCount;
    // The chosen count is marked first. A count passed over names the layer it left undetermined.
    // Any other count gets a blank outcome.
    const std::string outcome =
        chosen ? "chosen"
        : fit.passedOver
            ? "passed over: leaves layer " + std::to_string(fit.undeterminedLayer) + " undetermined"
            : "";
    html += "<tr>" + Cell(std::to_string(fit.layers)) + Cell(ForPeople(fit.rmsPercent)) +
            Cell(FigureOrDash(fit.aicc)) + Cell(outcome) + "</tr>\n";
  }
  html += "</tbody></table>\n";
}

void AppendSounding(const StudySheet& sheet, const SheetAnalysis& fit, size_t index,
                    std::string& html) {
  const InversionResult& result = fit.results[index];
  const bool feet = UnitOf(sheet.options) == LengthUnit::Feet;
  html += "<h3>" + Html(sheet.path);
  // The station is named only when the table has a station column, so a sounding without one is
  // headed by its sheet path alone.
  if (HasStationColumn(fit.table)) html += ", station " + Html(fit.table.soundings[index].station);
  html += "</h3>\n<p>" + std::to_string(result.earth.resistivity.size()) + " layers, RMS misfit " +
          ForPeople(result.rmsPercent) + " %, " + std::to_string(result.iterations) +
          " iterations.</p>\n";
  html += "<figure>" +
          InlineSvg(SoundingPictureSvg(fit.table, index, result, sheet.options.file, feet)) +
          "</figure>\n";
  AppendLayers(result, html);
  AppendLayerCounts(result, html);
  AppendReadings(fit.table, index, result, feet, html);
}

}  // namespace

// analysis.sheets runs parallel to study.sheets, and each of its results is one sounding.
// Soundings appear sheet by sheet, in order.
void AppendSoilSection(const Study& study, const StudyAnalysis& analysis, std::string& html) {
  html += "<section id=\"soil\">\n<h2>Soil</h2>\n";
  // The soil line still follows even with no sheets, since the soil may then come from the design
  // file.
  if (study.sheets.empty()) html += "<p>The study gives no field sheets.</p>\n";
  html += "<p>The design is assessed in the soil of " + Html(analysis.soilFrom) + ".</p>\n";
  for (size_t s = 0; s < study.sheets.size(); ++s) {
    const SheetAnalysis& fit = analysis.sheets[s];
    for (size_t i = 0; i < fit.results.size(); ++i) AppendSounding(study.sheets[s], fit, i, html);
  }
  html += "</section>\n";
}
