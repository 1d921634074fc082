// The search: the family in rising cost, each member resolved as safe (by
// its analysis) or unsafe (by its analysis, or as no safer than a member
// analysed and found unsafe), bisecting up chains of ever stronger members
// to find unsafe ones that pass over many others; then the winner's
// neighbours analysed to check that rise where it matters. The analyses run
// one after another, each on all cores, so what is analysed does not depend
// on their number.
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

// The member's design written, read and costed. ReadDesignSearch has read
// a member of every kind the family holds, so the reader takes it.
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
        cost_(family_.size()),
        rods_(family_.size()) {
    const int size = static_cast<int>(family_.size());
    ForEachInParallel(size, [&](int i) {
      const SearchCandidate drafted = Drafted(problem_, family_[i]);
      cost_[i] = drafted.cost;
      rods_[i] = RodCountOf(drafted.read);
    });
    order_.resize(size);
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return cost_[a] < cost_[b]; });
    for (int i = 0; i < size; ++i) {
      index_[KeyOf(family_[i])] = i;
      if (family_[i].rodPattern != "none") rodLengths_.push_back(family_[i].rodLength_m);
    }
    std::sort(rodLengths_.begin(), rodLengths_.end());
    rodLengths_.erase(std::unique(rodLengths_.begin(), rodLengths_.end()), rodLengths_.end());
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
      // Every member of the chain is stronger than the one before, so the
      // bisection resolves its first; analysed here should that ever fail,
      // so that the search always moves on.
      if (status_[open] == Status::kOpen) Analyse(open);
    }
  }

  // No safer than a member found unsafe. Perimeter rods stand at crossings
  // of the edge, so a line more can mean fewer of them (lines 10 m apart
  // take a rod at every other crossing where lines 12 m apart take one at
  // each): a member with fewer rods is no stronger, whatever its lines.
  bool PassedOver(int i) const {
    for (int unsafe : unsafe_)
      if (NoSaferThan(family_[i], family_[unsafe]) && rods_[i] <= rods_[unsafe]) return true;
    return false;
  }

  // The member one step up every way it can go (a line more each way, the
  // next longer rods, where that takes no fewer rods), on and on, as far as the cost of the
  // `top`-th cheapest safe one found: an unsafe one high up passes over many.
  std::vector<int> ChainAbove(int first) const {
    const double bound = CostBound();
    std::vector<int> chain = {first};
    for (;;) {
      const int next = StepUp(family_[chain.back()]);
      if (next < 0 || cost_[next] > bound) return chain;
      chain.push_back(next);
    }
  }

  int StepUp(SearchChoice c) const {
    bool moved = false;
    for (int way = 0; way < 3; ++way) {
      SearchChoice up = c;
      if (way == 0) ++up.linesX;
      if (way == 1) ++up.linesY;
      if (way == 2) up.rodLength_m = RodLengthBeside(c, 1);
      if (index_.count(KeyOf(up)) > 0 && KeyOf(up) != KeyOf(c) &&
          rods_[index_.at(KeyOf(up))] >= rods_[index_.at(KeyOf(c))]) {
        c = up;
        moved = true;
      }
    }
    return moved ? index_.at(KeyOf(c)) : -1;
  }

  // The rod length `steps` from the member's among those the family tries
  // (the member's own where there is none, or it has no rods).
  Metres RodLengthBeside(const SearchChoice& c, int steps) const {
    if (c.rodPattern == "none") return c.rodLength_m;
    const auto at = std::find(rodLengths_.begin(), rodLengths_.end(), c.rodLength_m);
    const long index = (at - rodLengths_.begin()) + steps;
    if (index < 0 || index >= static_cast<long>(rodLengths_.size())) return c.rodLength_m;
    return rodLengths_[index];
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
      candidate.results = AssessDesign(candidate.read, segments, kDefaultMostIterations);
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
    for (int steps : {-1, 1}) {
      SearchChoice c = w;
      c.rodLength_m = RodLengthBeside(w, steps);
      if (c.rodLength_m != w.rodLength_m) neighbours.push_back(index_.at(KeyOf(c)));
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

  const DesignSearchProblem& problem_;
  const std::vector<SearchChoice>& family_;
  const int top_;
  const std::function<void(const SearchProgress&)>& progress_;
  std::vector<Status> status_;
  std::vector<double> cost_;
  std::vector<int> rods_;   // how many rods each member's pattern places
  std::vector<int> order_;  // the family in rising cost, equals in the family's order
  std::map<ChoiceKey, int> index_;
  std::vector<Metres> rodLengths_;           // those the family tries, rising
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
