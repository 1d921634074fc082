// The verdict against limits the IEEE 80 equations give: each kind of voltage
// below, at and just above its limits, the summary and the words.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "SafetyVerdict.h"

namespace {

// Uniform soil of 100 ohm-m, a shock of 1 s: touch 133.4 V (50 kg) and 180.55 V
// (70 kg), step 185.6 V and 251.2 V.
const ShockLimits& Limits() {
  static const ShockLimits limits = ShockLimitsOf(100, std::nullopt, 1);
  return limits;
}

Volts JustAbove(Volts limit) { return std::nextafter(limit, std::numeric_limits<Volts>::max()); }

TEST(SafetyVerdict, WithinLimitCountsTheLimitAsSafe) {
  EXPECT_TRUE(WithinLimit(800, 800));
  EXPECT_TRUE(WithinLimit(799.9, 800));
  EXPECT_FALSE(WithinLimit(800.1, 800));
  EXPECT_FALSE(WithinLimit(JustAbove(800), 800));
}

TEST(SafetyVerdict, DecisionAndSummary) {
  const ShockLimits& l = Limits();
  struct Case {
    Volts maxTouch, maxStep;
    GroundingVerdict verdict;
    const char* summary;
  };
  const Case cases[] = {
      {100, 100, {true, true, true, true}, "safe for people of 50 kg and of 70 kg"},
      {l.touch50kg, l.step50kg, {true, true, true, true}, "safe for people of 50 kg and of 70 kg"},
      {JustAbove(l.touch50kg),
       100,
       {false, true, true, true},
       "safe for people of 70 kg, not of 50 kg"},
      {l.touch70kg, 100, {false, true, true, true}, "safe for people of 70 kg, not of 50 kg"},
      {100, l.step70kg, {true, true, false, true}, "safe for people of 70 kg, not of 50 kg"},
      {JustAbove(l.touch70kg), 100, {false, false, true, true}, "not safe"},
      {100, JustAbove(l.step70kg), {true, true, false, false}, "not safe"},
      {1000, 1000, {false, false, false, false}, "not safe"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const GroundingVerdict v = VerdictOf(l, c.maxTouch, c.maxStep);
    const std::string at = "case " + std::to_string(i);
    EXPECT_EQ(v.touch50kg, c.verdict.touch50kg) << at;
    EXPECT_EQ(v.touch70kg, c.verdict.touch70kg) << at;
    EXPECT_EQ(v.step50kg, c.verdict.step50kg) << at;
    EXPECT_EQ(v.step70kg, c.verdict.step70kg) << at;
    const std::string sentence = VerdictSentence(l, c.maxTouch, c.maxStep);
    EXPECT_EQ(sentence.substr(0, sentence.find(':')), c.summary) << at;
  }
}

TEST(SafetyVerdict, ShortVerdicts) {
  EXPECT_EQ(ShortVerdict(true, true), "safe for 50 kg and 70 kg");
  EXPECT_EQ(ShortVerdict(false, true), "UNSAFE for 50 kg, safe for 70 kg");
  EXPECT_EQ(ShortVerdict(false, false), "UNSAFE for 50 kg and 70 kg");
  EXPECT_EQ(ShortVerdict(true, false), "safe for 50 kg, UNSAFE for 70 kg");
}

// The header's example first.
TEST(SafetyVerdict, SentenceWordsEachComparison) {
  EXPECT_EQ(VerdictSentence(Limits(), Limits().touch70kg, 200),
            "safe for people of 70 kg, not of 50 kg: the largest touch voltage, 180.6 V, is above "
            "the tolerable 133.4 V for 50 kg and within 180.6 V for 70 kg; the largest step "
            "voltage, 200 V, is above the tolerable 185.6 V for 50 kg and within 251.2 V for "
            "70 kg.");
  EXPECT_EQ(VerdictSentence(Limits(), 190, 100),
            "not safe: the largest touch voltage, 190 V, is above the tolerable 133.4 V for 50 kg "
            "and above 180.6 V for 70 kg; the largest step voltage, 100 V, is within the tolerable "
            "185.6 V for 50 kg and within 251.2 V for 70 kg.");
}

}  // namespace
