// The study report as one self-contained HTML page: styles inline, pictures
// inline SVG, no script, and a Content-Security-Policy that lets the page
// fetch nothing. Sections: the cover with the summary and verdict, Soil,
// Design, Safety, and Methods and assumptions, each a <section> with an id
// (cover, soil, design, safety, methods) and an <h2>; the verdict sentence
// in the element with id "verdict". Figures read as ground's text report
// words them (GroundingText.h).
#pragma once
#include <string>

#include "StudyAnalysis.h"
#include "StudyFile.h"

std::string ReportPage(const Study& study, const StudyAnalysis& analysis);
