// The design command's JSON report, numbers as the ground command writes them:
//   {"winner":{"design":{...},"cost":..,"numerical":{...},"verdict":{...}},
//    "runners_up":[{"design":..,"cost":..,"numerical":..,"verdict":..},...],
//    "candidates_analysed":..,"family_size":..,"body_weight_kg":..}
// Where no design is safe, "winner" is null and "closest" holds the one that
// misses by least, with "misses_by_v", "misses_by_share" and "worst" (its
// words) beside its design.
#pragma once
#include <string>

#include "DesignSearch.h"

// Appends the report and its LF, the runners-up at most `runnersUp`.
void AppendSearchJson(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                      int runnersUp, std::string& out);
