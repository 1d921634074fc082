// The design search's text report, the winner first.
#include "SearchText.h"

#include <algorithm>

#include "MetresAndFeet.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"

namespace {

// Any weight other than exactly 50 is reported against the 70 kg limits.
bool FiftyKg(const DesignSearchProblem& problem) { return problem.bodyWeightKg == 50; }

Volts LimitFor(const DesignSearchProblem& problem, const ShockPlace& place) {
  return FiftyKg(problem) ? place.limit50kg : place.limit70kg;
}

std::string Weight(const DesignSearchProblem& problem) {
  return FiftyKg(problem) ? "50 kg" : "70 kg";
}

// "5 lines along x 15 m (49.21 ft) apart, 5 along y 10 m (32.81 ft) apart"
std::string Lines(const SearchChoice& c) {
  return std::to_string(c.linesX) + " lines along x " + MetresAndFeet(c.spacingX_m) + " apart, " +
         std::to_string(c.linesY) + " along y " + MetresAndFeet(c.spacingY_m) + " apart";
}

// "perimeter, 6 m (19.69 ft) long", or "none"
std::string Rods(const SearchChoice& c) {
  return c.rodPattern == "none" ? c.rodPattern
                                : c.rodPattern + ", " + MetresAndFeet(c.rodLength_m) + " long";
}

// "none", or "1 m, 2 m inside the edge"
std::string EdgeLines(const SearchChoice& c) {
  if (c.edgeOffsets_m.empty()) return "none";
  std::string text;
  for (double offset : c.edgeOffsets_m)
    text += (text.empty() ? "" : ", ") + ForPeople(offset) + " m";
  return text + " inside the edge";
}

// "largest touch voltage 512 V, within the tolerable 621.4 V for 70 kg (82.4 %)"
std::string Against(const DesignSearchProblem& problem, const ShockPlace& place) {
  // The share is the voltage over its limit: 512 V against 621.4 V gives 82.4 %.
  const Volts limit = LimitFor(problem, place);
  return place.name + " " + ForPeople(place.voltage) + " V, " +
         (WithinLimit(place.voltage, limit) ? "within" : "above") + " the tolerable " +
         ForPeople(limit) + " V for " + Weight(problem) + " (" +
         ForPeople(100 * place.voltage / limit) + " % of it)";
}

// The places are ordered largest touch first, then largest step; a candidate with fewer places
// shows only those.
void AppendCandidate(const DesignSearchProblem& problem, const SearchCandidate& c,
                     std::string& out) {
  const GroundingResults& r = c.results;
  out += "  cost " + ForPeople(c.cost) + "\n";
  out += "  grid: " + Lines(c.choice) + ", " + MetresAndFeet(c.choice.depth_m) + " deep\n";
  out += "  edge lines: " + EdgeLines(c.choice) + "\n";
  out += "  rods: " + Rods(c.choice) + "\n";
  out += "  resistance " + ForPeople(r.numerical.resistance) + " ohm, GPR " +
         ForPeople(r.numerical.gpr) + " V (" + std::to_string(r.numerical.segments) +
         " segments)\n";
  // The places begin with the largest touch and the largest step voltage.
  for (size_t i = 0; i < std::min<size_t>(2, r.places.size()); ++i)
    out += "  " + Against(problem, r.places[i]) + "\n";
}

// Right-aligns within `width`: "abc" in 6 gives "   abc". Longer text is kept whole, widening its
// column.
std::string Cell(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// One row of the runners-up: the cost, the lines and their spacing, the rods,
// the depth, the resistance and the two largest voltages as shares of their limits.
void AppendRow(const std::vector<std::string>& cells, std::string& out) {
  // One width per column in order, for the ten cells each row passes: rank, cost, lines, spacing,
  // rods, rod length, depth, ohm, touch, step.
  static const size_t kWidths[] = {6, 8, 7, 13, 13, 6, 7, 7, 7, 7};
  std::string row = " ";
  for (size_t i = 0; i < cells.size(); ++i) row += " " + Cell(cells[i], kWidths[i]);
  out += row + "\n";
}

std::string Percent(const DesignSearchProblem& problem, const std::vector<ShockPlace>& places,
                    size_t i) {
  // "-" when the candidate has no such place.
  return i < places.size()
             ? ForPeople(100 * places[i].voltage / LimitFor(problem, places[i])) + " %"
             : "-";
}

void AppendRunnersUp(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                     int runnersUp, std::string& out) {
  // Reached only with at least one safe design, the winner, so size() - 1 is the number of
  // runners-up.
  const size_t shown = std::min<size_t>(outcome.safest.size() - 1, runnersUp);
  if (shown == 0) return;
  out += "\nRunners-up (touch and step as shares of their limits):\n";
  AppendRow(
      {"rank", "cost", "lines", "spacing m", "rods", "rod m", "depth m", "ohm", "touch", "step"},
      out);
  for (size_t k = 1; k <= shown; ++k) {
    const SearchCandidate& c = outcome.safest[k];
    const SearchChoice& s = c.choice;
    // The winner is rank 1, so safest[k] is ranked k + 1.
    AppendRow({std::to_string(k + 1), ForPeople(c.cost),
               std::to_string(s.linesX) + " x " + std::to_string(s.linesY),
               ForPeople(s.spacingX_m) + " x " + ForPeople(s.spacingY_m), s.rodPattern,
               s.rodPattern == "none" ? "-" : ForPeople(s.rodLength_m), ForPeople(s.depth_m),
               ForPeople(c.results.numerical.resistance), Percent(problem, c.results.places, 0),
               Percent(problem, c.results.places, 1)},
              out);
  }
}

std::string Analysed(const DesignSearchOutcome& outcome) {
  return std::to_string(outcome.candidatesAnalysed) + " analysed of a family of " +
         std::to_string(outcome.familySize);
}

}  // namespace

// Needs at least one safe design; the winner is safest[0].
void AppendSearchText(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                      int runnersUp, std::string& out) {
  const SearchCandidate& winner = outcome.safest[0];
  out += "Cheapest safe design for " + Weight(problem) + " (" + Analysed(outcome) + "):\n";
  AppendCandidate(problem, winner, out);
  out +=
      "  Verdict: " + VerdictSentence(winner.results.places, winner.results.conductorSizes) + "\n";
  AppendRunnersUp(problem, outcome, runnersUp, out);
}

// Needs `outcome.closest` set: the design that misses by least, with its excess in volts and as a
// share of its limit.
void AppendNoSafeDesignText(const DesignSearchProblem& problem, const DesignSearchOutcome& outcome,
                            std::string& out) {
  const SearchCandidate& closest = *outcome.closest;
  out += "No design of the family is safe for " + Weight(problem) + " (" + Analysed(outcome) +
         "). The closest misses by " + ForPeople(closest.worstExcess) + " V (" +
         ForPeople(100 * closest.worstExcessShare) + " % of the limit): " + closest.worstCheck +
         "\n";
  AppendCandidate(problem, closest, out);
  out += "  Verdict: " + VerdictSentence(closest.results.places, closest.results.conductorSizes) +
         "\n";
}
