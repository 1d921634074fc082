// Fuzzes the design search's reader over raw bytes: it never crashes; a
// search it accepts makes a family of at least one member, each a design
// file the design reader takes as it is (the first, the last and one in the
// middle are read), with a finite cost of no less than zero and line counts
// that span the grid; a refusal is one line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "CandidateDesign.h"
#include "DesignReader.h"
#include "DesignSearch.h"
#include "FuzzChecks.h"

namespace {

void CheckMember(const DesignSearchProblem& problem, const SearchChoice& choice) {
  Require(choice.linesX >= 2 && choice.linesY >= 2);
  Require(PositiveAndFinite(choice.spacingX_m) && PositiveAndFinite(choice.spacingY_m));
  GroundingDesign design;
  std::string error;
  Require(ReadDesignDocument(CandidateDesign(problem.base, choice), design, error));
  const double cost = CostOf(design, problem.cost);
  Require(std::isfinite(cost) && cost >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json document;
  std::string error;
  if (!ParseDesignText(text, false, document, error)) return 0;
  DesignSearchProblem problem;
  error = ReadDesignSearch(document, nullptr, problem);
  if (!error.empty()) {
    Require(error.find('\n') == std::string::npos);
    return 0;
  }
  Require(!problem.family.empty());
  for (const size_t member : {size_t{0}, problem.family.size() / 2, problem.family.size() - 1})
    CheckMember(problem, problem.family[member]);
  return 0;
}
