// The cheapest design of a family that is safe: a design file whose grid is
// given by its outline, with the choices to try in "search" and the relative
// costs in "cost":
//   "search": {"spacing_m": [3, 20], "rod_pattern": ["none", "perimeter"],
//              "rod_length_m": [3, 12], "rod_length_step_m": 0.5,
//              "depth_m": [0.5], "edge_offsets_m": [[], [1]], "body_weight_kg": 70},
//   "cost": {"conductor_per_m": 1, "rod_per_m": 1.5, "rod_each": 0, "rock_per_m2": 0}
// Each candidate is a design file the design reader takes as it is, analysed
// as `ground` analyses it (DesignAssessment.h) and judged by every check of
// its verdict for the body weight asked.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ElectricUnits.h"
#include "GroundingDesign.h"
#include "GroundingResults.h"
#include "LayeredEarth.h"

struct SearchCost {
  double conductorPerM = 1, rodPerM = 1.5, rodEach = 0, rockPerM2 = 0;
};

struct SearchChoice {             // one member of the family
  int linesX, linesY;             // grid lines counted along x (lines parallel to y) and along y
  double spacingX_m, spacingY_m;  // side / (lines - 1)
  std::string rodPattern;         // "none", "corners", "perimeter", "all-crossings"
  double rodLength_m;             // 0 with "none"
  double depth_m;
  std::vector<double> edgeOffsets_m;  // extra lines this far inside each edge
};

struct SearchCandidate {
  SearchChoice choice;
  nlohmann::json
      design;  // a design file `ground` accepts as it is: no "search"/"cost", the soil in it
  GroundingDesign read;  // that file read
  double cost;
  GroundingResults results;  // as `ground` reports it (AssessDesign)
  bool safe;                 // every check of ground's verdict, judged for the body weight asked
  Volts worstExcess;         // the worst check's voltage less its limit; <= 0 when safe
  double worstExcessShare;   // that excess as a share of its limit
  std::string worstCheck;    // what it is, in words ("the largest touch voltage")
};

struct DesignSearchProblem {
  nlohmann::json base;  // the search file with "search" and "cost" removed and its soil written in
  std::vector<SearchChoice> family;  // in the order the choices were enumerated
  SearchCost cost;
  double bodyWeightKg;  // 50 or 70
};

// Reads the search file's document (after the design reader's key units and
// --set), its soil from `soilFromOption` where given: "" on success or the
// refusal in the design reader's style ("search.spacing_m: ...").
std::string ReadDesignSearch(const nlohmann::json& document, const LayeredEarth* soilFromOption,
                             DesignSearchProblem& problem);

struct SearchProgress {
  int analysed;
  int total;
  const SearchCandidate* best;  // cheapest safe so far, or null
};

struct DesignSearchOutcome {
  std::vector<SearchCandidate> safest;     // the cheapest safe in rising cost: [0] the winner
  std::optional<SearchCandidate> closest;  // when none is safe: the one that misses by least
  int candidatesAnalysed;
  int familySize;
};

// The `top` cheapest safe designs (at least the winner), every cheaper one
// analysed or passed over as no safer than one analysed and found unsafe
// (DesignFamily.h); the same whatever the number of threads.
DesignSearchOutcome SearchDesigns(const DesignSearchProblem& problem, int top,
                                  const std::function<void(const SearchProgress&)>& progress);
