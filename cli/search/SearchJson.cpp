// The design search's JSON report, each candidate as ground reports it.
#include "SearchJson.h"

#include <algorithm>

#include "GroundingJson.h"
#include "JsonWriter.h"
#include "ShortestNumber.h"

namespace {

// The fields a winner, a runner-up and the closest share; the design is written as compact raw
// JSON.
void WriteCandidateFields(const SearchCandidate& c, JsonWriter& json) {
  json.Key("design");
  json.Raw(c.design.dump());
  json.NumberFields({{"cost", c.cost}});
  WriteNumericalJson(c.results, json);
  WriteVerdictJson(c.results, json);
}

void WriteCandidate(const SearchCandidate& c, JsonWriter& json) {
  json.BeginObject();
  WriteCandidateFields(c, json);
  json.EndObject();
}

void WriteClosest(const SearchCandidate& c, JsonWriter& json) {
  json.Key("closest");
  json.BeginObject();
  WriteCandidateFields(c, json);
  // Only the closest carries by how much, and by which check, it misses.
  json.NumberFields({{"misses_by_v", c.worstExcess}, {"misses_by_share", c.worstExcessShare}});
  json.Key("worst");
  json.String(c.worstCheck);
  json.EndObject();
}

}  // namespace

// "winner" is null when no design is safe, and "closest" appears only when the outcome has one.
void AppendSearchJson(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                      int runnersUp, std::string& out) {
  JsonWriter json(out, kShortestDigits);
  json.BeginObject();
  json.Key("winner");
  if (outcome.safest.empty())
    json.Null();
  else
    WriteCandidate(outcome.safest[0], json);
  if (outcome.closest) WriteClosest(*outcome.closest, json);
  json.Key("runners_up");
  json.BeginArray();
  // The safe designs after the winner, capped at `runnersUp`: 6 safe with 5 asked gives 5, and 3
  // safe gives 2. The empty test keeps size() - 1 from wrapping.
  const size_t shown =
      std::min<size_t>(outcome.safest.empty() ? 0 : outcome.safest.size() - 1, runnersUp);
  // Index 0 is the winner, so the runners-up start at 1.
  for (size_t k = 1; k <= shown; ++k) WriteCandidate(outcome.safest[k], json);
  json.EndArray();
  json.NumberFields({{"candidates_analysed", static_cast<double>(outcome.candidatesAnalysed)},
                     {"family_size", static_cast<double>(outcome.familySize)},
                     {"body_weight_kg", problem.bodyWeightKg}});
  json.EndObject();
  out += '\n';
}
