// A candidate of a search judged as `ground`'s verdict judges it, for one
// body weight.
#pragma once
#include "DesignSearch.h"

// Sets `safe`, `worstExcess`, `worstExcessShare` and `worstCheck` from the
// candidate's results: safe where the analysis converged, every voltage the
// verdict judges lies within its limit for `bodyWeightKg` (50 or 70) and
// every conductor whose material is named is thick enough. The worst check
// is the voltage that is the largest share of its limit (WorstPlace); a
// conductor too thin names itself as the worst check of a design whose
// voltages are safe, and an analysis that did not converge misses by an
// infinite share.
void JudgeCandidate(SearchCandidate& candidate, double bodyWeightKg);
