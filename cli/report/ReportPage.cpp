// The page: its head and print styles, the cover, the sections in order,
// and the methods and assumptions.
#include "ReportPage.h"

#include "DesignSections.h"
#include "GroundingText.h"
#include "HtmlText.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"
#include "SoilSection.h"

namespace {

// The paper is the printer's (A4 or Letter alike): the margins hold the
// page on either, and the footer numbers the pages.
constexpr const char* kStyle = R"(
@page { margin: 18mm 16mm 20mm 16mm;
  @bottom-center { content: "Page " counter(page) " of " counter(pages); font: 9pt sans-serif; } }
body { font: 10.5pt/1.4 Georgia, "DejaVu Serif", serif; color: #111; max-width: 180mm; margin: 0 auto; }
h1 { font: bold 24pt sans-serif; margin: 40mm 0 6mm; }
h2 { font: bold 16pt sans-serif; border-bottom: 2px solid #1f4e99; padding-bottom: 2mm; }
h3 { font: bold 12pt sans-serif; margin-top: 6mm; break-after: avoid; }
section + section { break-before: page; }
figure { margin: 4mm 0; break-inside: avoid; }
figure svg { max-width: 100%; height: auto; }
figcaption { font-size: 9pt; color: #444; }
table { border-collapse: collapse; margin: 3mm 0; font-size: 9.5pt; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 1px solid #bbb; padding: 1mm 2mm; text-align: right; }
th { background: #eef2f8; }
tbody th { text-align: left; }
tr.suspect td { background: #fde2e2; }
tr.excluded td { color: #777; font-style: italic; }
pre { font: 8.5pt/1.35 "DejaVu Sans Mono", monospace; white-space: pre-wrap; background: #f6f6f6;
  padding: 2mm; break-inside: avoid; }
dl.cover { display: grid; grid-template-columns: 30mm auto; row-gap: 1mm; }
dt { font-weight: bold; }
#verdict, .verdict { font-weight: bold; }
p.verdict { break-inside: avoid; }
.equation { font-family: "DejaVu Serif", serif; margin-left: 8mm; }
)";

// Opens the document through the start of body. The title is the study's, escaped, and the whole
// style sheet is placed inline.
void AppendHead(const Study& study, std::string& html) {
  // The policy forbids every fetch by default and allows only the inline style and data: images,
  // which also keeps any script from running. Nothing the page shows may therefore come from
  // outside it.
  html +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; img-src data:\">\n<title>" +
      Html(study.title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

// A field the study leaves empty gets no line, so the cover lists only what was given. The label
// is a literal and goes in unescaped; the value is escaped.
void AppendCoverLine(const char* name, const std::string& value, std::string& html) {
  if (!value.empty()) html += std::string("<dt>") + name + "</dt><dd>" + Html(value) + "</dd>\n";
}

// Writes the cover: the title, the given study fields, the tool's version, and one summary
// paragraph with the main figures and the verdict. The verdict sentence is the same one the safety
// section repeats.
void AppendCover(const Study& study, const StudyAnalysis& analysis, std::string& html) {
  const GroundingResults& r = analysis.results;
  const GroundingAnalysis& n = r.numerical;
  // The title appears both here and in the head's title element, escaped in each.
  html += "<section id=\"cover\">\n<h1>" + Html(study.title) + "</h1>\n<h2>Grounding study</h2>\n";
  html += "<dl class=\"cover\">\n";
  AppendCoverLine("Project", study.project, html);
  AppendCoverLine("Site", study.site, html);
  AppendCoverLine("Engineer", study.engineer, html);
  AppendCoverLine("Date", study.date, html);
  // TERRAX_VERSION is appended straight to a std::string, so it must expand to a string.
  AppendCoverLine("Made with", std::string("terrax ") + TERRAX_VERSION, html);
  // The sheet count picks the wording: 1 gives "1 field sheet was", while 0 or more give the
  // plural. ForPeople figures go in unescaped, and worded texts are escaped. The span with id
  // verdict is the one element the style makes bold by id.
  html += "</dl>\n<h3>Summary</h3>\n<p>" + std::to_string(study.sheets.size()) +
          (study.sheets.size() == 1 ? " field sheet was" : " field sheets were") +
          " fitted with layered earths; the design, in the soil of " + Html(analysis.soilFrom) +
          ", has a resistance of " + ForPeople(n.resistance) +
          " ohm and a ground potential "
          "rise of " +
          ForPeople(n.gpr) + " V for a grid current of " + ForPeople(r.gridCurrent) +
          " A; its largest touch voltage is " + Html(TouchAt(n.maxTouch, n.maxTouchAt)) +
          ". Verdict: <span id=\"verdict\">" + Html(VerdictSentence(r.places, r.conductorSizes)) +
          "</span></p>\n</section>\n";
}

// Fixed HTML, already written with character references, appended as it stands. It describes the
// methods in general and takes no figure from the study.
constexpr const char* kMethods = R"(<section id="methods">
<h2>Methods and assumptions</h2>
<h3>Soil</h3>
<p>Each sounding is fitted with a horizontally layered earth by damped least squares
(Levenberg&#8211;Marquardt) on the logarithms of the layers' resistivities and thicknesses,
from many starting models; the apparent resistivities of the model follow from the
Hankel transform of the layered earth's kernel with digital filters. With the layer count
automatic, the fewest layers are taken whose corrected Akaike criterion (AICc) lies within 10
of the least and which leave no layer undetermined. The 95 % ranges are profile ranges of
each parameter; a range running to the search bound, or a parameter at it, is one the
readings do not determine. A reading whose misfit stands far out from the others is marked
suspect.</p>
<h3>Tolerable voltages (IEEE Std 80-2013)</h3>
<p class="equation">E<sub>touch</sub> = (1000 + 1.5 C<sub>s</sub> &#961;<sub>s</sub>) k / &#8730;t<sub>s</sub>,
E<sub>step</sub> = (1000 + 6 C<sub>s</sub> &#961;<sub>s</sub>) k / &#8730;t<sub>s</sub>,
k = 0.116 for 50 kg and 0.157 for 70 kg (eqs. 29 to 32)</p>
<p class="equation">C<sub>s</sub> = 1 &#8722; 0.09 (1 &#8722; &#961;/&#961;<sub>s</sub>) / (2 h<sub>s</sub> + 0.09) (eq. 27)</p>
<h3>Grid current</h3>
<p class="equation">I<sub>G</sub> = D<sub>f</sub> S<sub>f</sub> 3I<sub>0</sub> (eq. 64), the decrement factor
D<sub>f</sub> from X/R and the fault's duration (eq. 79)</p>
<h3>Conductor size</h3>
<p class="equation">A<sub>kcmil</sub> = I K<sub>f</sub> &#8730;t<sub>c</sub> (eq. 37), K<sub>f</sub> from the
material and its temperatures (Table 1)</p>
<h3>IEEE 80's equations</h3>
<p class="equation">R<sub>g</sub> by Sverak's formula (eq. 52); E<sub>m</sub> = &#961; K<sub>m</sub> K<sub>i</sub> I<sub>G</sub> / L<sub>M</sub>
(eq. 80); E<sub>s</sub> = &#961; K<sub>s</sub> K<sub>i</sub> I<sub>G</sub> / L<sub>S</sub> (eq. 92),
for uniform soil and grids of the shapes they were fitted to.</p>
<h3>Numerical method</h3>
<p>The conductors are cut into segments, each of uniform leakage current; the potential of
each on the others follows from the layered earth's Green's function (its Hankel transform
integrated numerically). The system for equal potential on every bonded conductor is solved
by conjugate gradients to their tolerance (the iterations are given with the figures); the run
fails if they do not converge. The surface potential is then sampled over the touch area, and
touch and step voltages are found from it. The verdict rests on these figures.</p>
<h3>What the analysis leaves out</h3>
<ul>
<li>Frequency: the analysis is at direct current; at power frequency the conductors'
inductance lowers the potential far from where the current enters a large grid.</li>
<li>Lateral changes of the soil: the soil is taken to be the same under the whole site, as
the chosen sounding sees it.</li>
<li>The limits of a 1D model: each sounding is fitted with flat layers; readings that do not
determine a layer leave its figures uncertain within the ranges given; layers deeper than
the longest spacing reach are not seen.</li>
<li>Seasonal changes of the top soil's moisture and temperature.</li>
</ul>
</section>
)";

}  // namespace

// Assembles the page in a fixed order. The style's break-before rule starts each section after the
// cover on a new printed page. Every part appends to one string, which is returned whole for the
// caller to write.
std::string ReportPage(const Study& study, const StudyAnalysis& analysis) {
  std::string html;
  AppendHead(study, html);
  AppendCover(study, analysis, html);
  AppendSoilSection(study, analysis, html);
  AppendDesignSection(analysis, html);
  AppendSafetySection(analysis, html);
  // The methods section is a constant and is the last content before the body closes.
  html += kMethods;
  html += "</body>\n</html>\n";
  return html;
}
