// The design and safety sections: tables where figures stand side by side,
// and ground's own text where the report repeats it.
#include "DesignSections.h"

#include "FaultCurrentReport.h"
#include "FencePosts.h"
#include "GroundingMap.h"
#include "GroundingText.h"
#include "HtmlText.h"
#include "PlanPicture.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"

namespace {

// Text of ground's report, kept as it is worded and laid out.
std::string Pre(const std::string& text) { return "<pre>" + Html(text) + "</pre>\n"; }

// Cells go in as given, unescaped: callers pass HTML, so any user text must already have been
// through Html. The first cell is a row header, which the page's style aligns left.
std::string Row(const std::string& what, const std::string& ieee80, const std::string& numerical) {
  return "<tr><th>" + what + "</th><td>" + ieee80 + "</td><td>" + numerical + "</td></tr>\n";
}

// Puts IEEE 80's figures and the numerical ones side by side in one table. When IEEE 80's
// equations do not apply, their column holds dashes and a sentence after the table gives the
// reason.
void AppendComparison(const GroundingResults& r, std::string& html) {
  const Ieee80Assessment& a = r.ieee80;
  const GroundingAnalysis& n = r.numerical;
  // An em dash replaces every IEEE 80 figure when the assessment is not applicable, so the table
  // never shows a figure the equations cannot give.
  const auto ieee = [&](double value, const char* unit) {
    return a.applicable ? ForPeople(value) + unit : std::string("&#8212;");
  };
  html +=
      "<table class=\"figures\"><thead><tr><th></th><th>IEEE 80 equations</th>"
      "<th>Numerical analysis</th></tr></thead><tbody>\n";
  html += Row("Resistance", ieee(a.resistance, " ohm"), ForPeople(n.resistance) + " ohm");
  html += Row("Ground potential rise", ieee(a.gpr, " V"), ForPeople(n.gpr) + " V");
  // For touch and step voltage, the numerical column gives the worded figure with where it was
  // found. It is escaped, since TouchAt and StepAt return plain text.
  html += Row("Touch voltage (mesh voltage)", ieee(a.meshVoltage, " V"),
              Html(TouchAt(n.maxTouch, n.maxTouchAt)));
  html += Row("Step voltage", ieee(a.stepVoltage, " V"),
              Html(StepAt(n.maxStep, n.maxStepFrom, n.maxStepTo)));
  html += "</tbody></table>\n";
  if (!a.applicable) html += "<p>IEEE 80's equations do not apply: " + Html(a.reason) + ".</p>\n";
}

// Words the conditions behind the tolerable voltages: the two body weights, a shock as long as the
// design's fault duration, and the surface the person stands on.
void AppendAssumptions(const GroundingDesign& design, std::string& html) {
  html +=
      "<p>The tolerable voltages (IEEE 80 eqs. 29 to 32) are those of a person of 50 kg "
      "and of 70 kg, for a shock as long as the fault, " +
      ForPeople(design.fault.duration) + " s, standing ";
  // With a surface layer, the sentence names both cases the limits may cover: the rock derated by
  // Cs, and the bare soil off it. Without a surface layer, it names only the bare soil.
  html += design.surfaceLayer ? "on the crushed rock of the surface layer, derated by Cs "
                                "(eq. 27), and where the design bounds it, off it on the bare "
                                "top soil.</p>\n"
                              : "on the bare top soil.</p>\n";
}

}  // namespace

// Builds the section in order: plan, design text, fault current, conductor sizes. The plan's SVG
// goes in as PlanPictureSvg returns it, which already begins with the svg element.
void AppendDesignSection(const StudyAnalysis& analysis, std::string& html) {
  const GroundingResults& r = analysis.results;
  html += "<section id=\"design\">\n<h2>Design</h2>\n";
  html += "<figure>" + PlanPictureSvg(analysis.design) +
          "<figcaption>The plan of the design.</figcaption></figure>\n";
  // One buffer is reused for each text block and cleared before the next, so no block carries the
  // previous one's text.
  std::string text;
  AppendDesignText(analysis.design, r, text);
  html += "<h3>Conductors, soil and fault</h3>\n" + Pre(text);
  // The fault current subsection appears only when the results hold a fault current; otherwise it
  // is left out entirely.
  if (r.faultCurrent) {
    text.clear();
    AppendFaultCurrentText(*r.faultCurrent, text);
    html += "<h3>Fault current and its split</h3>\n" + Pre(text);
  }
  text.clear();
  // With no conductor kinds there is nothing to size-check, so a sentence replaces the subsection.
  if (r.conductorSizes.kinds.empty()) {
    html += "<p>The design names no conductor materials: no conductor's size is checked.</p>\n";
  } else {
    AppendConductorSizesText(r.conductorSizes, text);
    // The first character of the size text is dropped before it is wrapped in pre.
    html += "<h3>Conductor size</h3>\n" + Pre(text.substr(1));
  }
  html += "</section>\n";
}

// Builds the safety section: the limits and what they assume, the comparison table, the
// touch-voltage map, the figures place by place, then the verdict.
void AppendSafetySection(const StudyAnalysis& analysis, std::string& html) {
  const GroundingResults& r = analysis.results;
  html += "<section id=\"safety\">\n<h2>Safety</h2>\n<h3>Tolerable voltages</h3>\n";
  AppendAssumptions(analysis.design, html);
  std::string text;
  // Both sets of limits share one pre block. The limits with no suffix come first, then the
  // bare-soil limits, worded with their suffix, only when the results have them.
  AppendLimitsText(r.limits, "", text);
  if (r.bareSoil) AppendLimitsText(*r.bareSoil, " off the rock, on the bare top soil", text);
  html += Pre(text);
  html += "<h3>Resistance and voltages</h3>\n";
  AppendComparison(r, html);
  // The map passes through InlineSvg, which cuts everything before the first <svg, so no XML
  // declaration lands inside the page.
  html += "<figure>" +
          InlineSvg(GroundingMapSvg(analysis.design.conductors, FenceRequests(analysis.design),
                                    r.numerical, r.limits, r.places, r.conductorSizes)) +
          "<figcaption>The touch voltage over the plan.</figcaption></figure>\n";
  text.clear();
  AppendNumericalText(r.numerical, r.places, text);
  // Fence figures join the same block only when the numerical analysis has fences.
  if (!r.numerical.fences.empty()) AppendFencesText(r.numerical, r.places, text);
  // The segment and iteration counts come from the numerical run itself. The block's first
  // character is dropped, as in the design section.
  html += "<h3>The numerical analysis, place by place</h3>\n<p>" +
          std::to_string(r.numerical.segments) + " segments; conjugate gradients converged in " +
          std::to_string(r.numerical.iterations) + " iterations.</p>\n" + Pre(text.substr(1));
  html += "<h3>Verdict</h3>\n<p class=\"verdict\">" +
          Html(VerdictSentence(r.places, r.conductorSizes)) + "</p>\n<p>" +
          Html(VerdictBasis(r.ieee80, r.numerical)) + "</p>\n</section>\n";
}
