#include "CandidateJudgement.h"

#include <limits>

#include "SafetyVerdict.h"

void JudgeCandidate(SearchCandidate& candidate, double bodyWeightKg) {
  const GroundingResults& results = candidate.results;
  if (!results.numerical.converged) {
    candidate.safe = false;
    candidate.worstExcess = candidate.worstExcessShare = std::numeric_limits<double>::infinity();
    candidate.worstCheck = "the analysis, which did not converge";
    return;
  }
  const ShockPlace& worst = WorstPlace(results.places);
  const Volts limit = bodyWeightKg == 50 ? worst.limit50kg : worst.limit70kg;
  candidate.worstExcess = worst.voltage - limit;
  candidate.worstExcessShare = candidate.worstExcess / limit;
  candidate.worstCheck = worst.name;
  const bool voltagesSafe = WithinLimit(worst.voltage, limit);
  candidate.safe = voltagesSafe && AllSuffice(results.conductorSizes);
  if (voltagesSafe && !candidate.safe)
    candidate.worstCheck = ThinConductorVerdict(results.conductorSizes);
}
