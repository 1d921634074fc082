// The design command's report for people: the cheapest safe design with its
// figures against the tolerable voltages and its verdict, the runners-up as a
// table, and how much of the family was analysed; or, where none is safe,
// the closest and by how much it misses.
#pragma once
#include <string>

#include "DesignSearch.h"

// Appends the report of a search that found a safe design, the runners-up
// at most `runnersUp`:
//   Cheapest safe design of 36 analysed (a family of 36), for 70 kg:
//     cost 1490
//     grid: 5 lines along x 15 m (49.21 ft) apart, 5 along y 10 m (32.81 ft) apart, ...
//   ...
void AppendSearchText(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                      int runnersUp, std::string& out);

// Appends the report of a search that found none safe: the closest, what
// misses and by how much:
//   No design of the family is safe for 70 kg (36 analysed of 36). The
//   closest misses by 41.2 V (6.2 % of the limit): ...
void AppendNoSafeDesignText(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                            std::string& out);
