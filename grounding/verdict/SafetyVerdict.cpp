// The verdict decided and worded.
#include "SafetyVerdict.h"

#include "ShortestNumber.h"

namespace {

const char* Safety(bool within) { return within ? "safe" : "UNSAFE"; }

// "the largest touch voltage, 1101 V, is above the tolerable 621 V for 50 kg
// and within 840.5 V for 70 kg"
std::string Comparison(const char* kind, Volts largest, Volts limit50, bool ok50, Volts limit70,
                       bool ok70) {
  return std::string("the largest ") + kind + " voltage, " + ForPeople(largest) + " V, is " +
         (ok50 ? "within" : "above") + " the tolerable " + ForPeople(limit50) + " V for 50 kg and " +
         (ok70 ? "within " : "above ") + ForPeople(limit70) + " V for 70 kg";
}

}  // namespace

bool WithinLimit(Volts voltage, Volts limit) { return voltage <= limit; }

GroundingVerdict VerdictOf(const ShockLimits& limits, Volts maxTouch, Volts maxStep) {
  return {WithinLimit(maxTouch, limits.touch50kg), WithinLimit(maxTouch, limits.touch70kg),
          WithinLimit(maxStep, limits.step50kg), WithinLimit(maxStep, limits.step70kg)};
}

std::string ShortVerdict(bool within50kg, bool within70kg) {
  if (within50kg == within70kg) return std::string(Safety(within50kg)) + " for 50 kg and 70 kg";
  return std::string(Safety(within50kg)) + " for 50 kg, " + Safety(within70kg) + " for 70 kg";
}

std::string VerdictSentence(const ShockLimits& limits, Volts maxTouch, Volts maxStep) {
  const GroundingVerdict v = VerdictOf(limits, maxTouch, maxStep);
  const char* summary = v.touch50kg && v.step50kg && v.touch70kg && v.step70kg
                            ? "safe for people of 50 kg and of 70 kg"
                        : v.touch70kg && v.step70kg ? "safe for people of 70 kg, not of 50 kg"
                                                    : "not safe";
  return std::string(summary) + ": " +
         Comparison("touch", maxTouch, limits.touch50kg, v.touch50kg, limits.touch70kg, v.touch70kg) +
         "; " +
         Comparison("step", maxStep, limits.step50kg, v.step50kg, limits.step70kg, v.step70kg) +
         ".";
}
