// The search: the family in rising cost, each member resolved as safe (by
// its analysis) or unsafe (by its analysis, or as no safer than a member
// analysed and found unsafe), bisecting towards more lines to find the
// unsafe members that pass over the most others; then the winner's
// neighbours analysed to check that rise where it matters.
#include "DesignSearch.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "CandidateDesign.h"
#include "CandidateJudgement.h"
#include "DesignAssessment.h"
#include "DesignFamily.h"
#include "DesignReader.h"
#include "ForEachInParallel.h"

namespace {

enum class Status { kOpen, kSafe, kUnsafe, kPassedOver };

using ChoiceKey = std::tuple<int, int, std::string, double, double, std::vector<double>>;

ChoiceKey KeyOf(const SearchChoice& c) {
  return {c.linesX, c.linesY, c.rodPattern, c.rodLength_m, c.depth_m, c.edgeOffsets_m};
}

// The member's design written, read and costed.
SearchCandidate Drafted(const DesignSearchProblem& problem, const SearchChoice& choice) {
  SearchCandidate candidate{};
  candidate.choice = choice;
  candidate.design = CandidateDesign(problem.base, choice);
  std::string error;
  ReadDesignDocument(candidate.design, candidate.read, error);
  candidate.cost = CostOf(candidate.read, problem.cost);
  return candidate;
}

class Search {
 public:
  Search(const DesignSearchProblem& problem, int top,
         const std::function<void(const SearchProgress&)>& progress)
      : problem_(problem),
        family_(problem.family),
        top_(std::max(top, 1)),
        progress_(progress),
        status_(family_.size(), Status::kOpen),
        cost_(family_.size()) {
    const int size = static_cast<int>(family_.size());
    ForEachInParallel(size, [&](int i) { cost_[i] = Drafted(problem_, family_[i]).cost; });
    order_.resize(size);
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return cost_[a] < cost_[b]; });
    for (int i = 0; i < size; ++i) index_[KeyOf(family_[i])] = i;
  }

  DesignSearchOutcome Run() {
    for (;;) {
      Resolve();
      const std::vector<int> safest = Safest();
      if (safest.empty() || !VerifyNeighbours(safest[0])) break;
    }
    DesignSearchOutcome outcome{};
    for (int i : Safest()) outcome.safest.push_back(analysed_.at(i));
    if (outcome.safest.empty() && closest_ >= 0) outcome.closest = analysed_.at(closest_);
    outcome.candidatesAnalysed = analysedCount_;
    outcome.familySize = static_cast<int>(family_.size());
    return outcome;
  }

 private:
  // Until the `top` cheapest safe members are known, every cheaper one
  // resolved: the cheapest open member, resolved with the members above it.
  void Resolve() {
    for (;;) {
      int open = -1, safe = 0;
      for (int i : order_) {
        if (status_[i] == Status::kOpen && PassedOver(i)) status_[i] = Status::kPassedOver;
        if (status_[i] == Status::kSafe && ++safe == top_) return;
        if (status_[i] == Status::kOpen) {
          open = i;
          break;
        }
      }
      if (open < 0) return;
      Bisect(ChainAbove(open));
    }
  }

  // No safer than a member found unsafe.
  bool PassedOver(int i) const {
    for (int unsafe : unsafe_)
      if (NoSaferThan(family_[i], family_[unsafe])) return true;
    return false;
  }

  // The member with one line more each way (or the one way there is), on
  // and on, as far as the cost of the `top`-th cheapest safe one found.
  std::vector<int> ChainAbove(int first) const {
    const double bound = CostBound();
    std::vector<int> chain = {first};
    for (;;) {
      const SearchChoice& c = family_[chain.back()];
      int next = Find(c, 1, 1);
      if (next < 0) next = Find(c, 1, 0);
      if (next < 0) next = Find(c, 0, 1);
      if (next < 0 || cost_[next] > bound) return chain;
      chain.push_back(next);
    }
  }

  double CostBound() const {
    int safe = 0;
    for (int i : order_)
      if (status_[i] == Status::kSafe && ++safe == top_) return cost_[i];
    return std::numeric_limits<double>::infinity();
  }

  // The member `c` with `moreX` and `moreY` lines more; -1 where the family has none.
  int Find(SearchChoice c, int moreX, int moreY) const {
    c.linesX += moreX;
    c.linesY += moreY;
    const auto found = index_.find(KeyOf(c));
    return found == index_.end() ? -1 : found->second;
  }

  // The first safe member of the chain, taking safety to rise along it: a
  // member analysed unsafe passes over those below it.
  void Bisect(const std::vector<int>& chain) {
    int unsafe = -1, safe = static_cast<int>(chain.size());
    while (safe - unsafe > 1) {
      const int middle = unsafe + (safe - unsafe) / 2;
      if (SafeInChain(chain[middle]))
        safe = middle;
      else
        unsafe = middle;
    }
  }

  // Whether member i is safe, analysing it unless it is resolved already
  // (a member passed over counts as unsafe).
  bool SafeInChain(int i) {
    if (status_[i] == Status::kOpen && PassedOver(i)) status_[i] = Status::kPassedOver;
    if (status_[i] == Status::kOpen) Analyse(i);
    return status_[i] == Status::kSafe;
  }

  void Analyse(int i) {
    SearchCandidate candidate = Drafted(problem_, family_[i]);
    std::vector<Segment> segments;
    const std::string problem = ProblemBeforeAnalysis(candidate.read, segments);
    if (problem.empty()) {
      candidate.results = AssessDesign(candidate.read, segments, kMaxSegments);
      JudgeCandidate(candidate, problem_.bodyWeightKg);
    } else {
      candidate.safe = false;
      candidate.worstExcess = candidate.worstExcessShare = std::numeric_limits<double>::infinity();
      candidate.worstCheck = problem;
    }
    ++analysedCount_;
    status_[i] = candidate.safe ? Status::kSafe : Status::kUnsafe;
    if (candidate.safe) {
      analysed_.emplace(i, std::move(candidate));
    } else {
      unsafe_.push_back(i);
      Keep(i, std::move(candidate));
    }
    if (progress_) progress_({analysedCount_, static_cast<int>(family_.size()), Best()});
  }

  // An unsafe member is kept only while it is the closest to safe.
  void Keep(int i, SearchCandidate candidate) {
    if (closest_ >= 0 && analysed_.at(closest_).worstExcessShare <= candidate.worstExcessShare)
      return;
    if (closest_ >= 0) analysed_.erase(closest_);
    closest_ = i;
    analysed_.emplace(i, std::move(candidate));
  }

  const SearchCandidate* Best() const {
    for (int i : order_)
      if (status_[i] == Status::kSafe) return &analysed_.at(i);
    return nullptr;
  }

  // The `top` cheapest safe members once every cheaper one is resolved.
  std::vector<int> Safest() const {
    std::vector<int> safest;
    for (int i : order_) {
      if (status_[i] == Status::kOpen || static_cast<int>(safest.size()) == top_) break;
      if (status_[i] == Status::kSafe) safest.push_back(i);
    }
    return safest;
  }

  // The winner's neighbours analysed: a line fewer and more each way, the
  // next shorter and longer rods. true where one passed over proved safe,
  // which asks for the search to go on.
  bool VerifyNeighbours(int winner) {
    const SearchChoice& w = family_[winner];
    std::vector<int> neighbours = {Find(w, -1, 0), Find(w, 1, 0), Find(w, 0, -1), Find(w, 0, 1)};
    const std::vector<Metres>& lengths = RodLengthsOf(w);
    const auto at = std::find(lengths.begin(), lengths.end(), w.rodLength_m);
    for (auto other : {at - 1, at + 1})
      if (at != lengths.end() && other >= lengths.begin() && other < lengths.end()) {
        SearchChoice c = w;
        c.rodLength_m = *other;
        neighbours.push_back(index_.at(KeyOf(c)));
      }
    bool changed = false;
    for (int i : neighbours)
      if (i >= 0 && (status_[i] == Status::kOpen || status_[i] == Status::kPassedOver)) {
        const bool passedOver = status_[i] == Status::kPassedOver;
        Analyse(i);
        if (passedOver && status_[i] == Status::kSafe) changed = true;
      }
    return changed;
  }

  // The rod lengths the family tries with the member's rod pattern, rising.
  std::vector<Metres> RodLengthsOf(const SearchChoice& c) const {
    std::vector<Metres> lengths;
    for (const SearchChoice& other : family_)
      if (other.rodPattern == c.rodPattern && other.linesX == c.linesX &&
          other.linesY == c.linesY && other.depth_m == c.depth_m &&
          other.edgeOffsets_m == c.edgeOffsets_m)
        lengths.push_back(other.rodLength_m);
    std::sort(lengths.begin(), lengths.end());
    return lengths;
  }

  const DesignSearchProblem& problem_;
  const std::vector<SearchChoice>& family_;
  const int top_;
  const std::function<void(const SearchProgress&)>& progress_;
  std::vector<Status> status_;
  std::vector<double> cost_;
  std::vector<int> order_;  // the family in rising cost, equals in the family's order
  std::map<ChoiceKey, int> index_;
  std::vector<int> unsafe_;                  // analysed, in the order they were
  std::map<int, SearchCandidate> analysed_;  // the safe ones and the closest unsafe one
  int closest_ = -1;
  int analysedCount_ = 0;
};

}  // namespace

DesignSearchOutcome SearchDesigns(const DesignSearchProblem& problem, int top,
                                  const std::function<void(const SearchProgress&)>& progress) {
  return Search(problem, top, progress).Run();
}
