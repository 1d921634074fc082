// The report's soil section: for each sheet and sounding, the readings with
// the fitted curve's values, the sounding's picture, the fitted layers with
// what the readings determine of them, and the layer counts tried.
#pragma once
#include <string>

#include "StudyAnalysis.h"
#include "StudyFile.h"

void AppendSoilSection(const Study& study, const StudyAnalysis& analysis, std::string& html);
