// Whether a grounding system is safe: its largest touch and step voltages
// against the tolerable ones of IEEE Std 80-2013 for a body of 50 kg and of
// 70 kg, a voltage equal to its limit counting as safe, and the verdict in
// words.
#pragma once
#include <string>

#include "ShockLimits.h"

struct GroundingVerdict {
  bool touch50kg, touch70kg, step50kg, step70kg;  // true: within the tolerable voltage
};

// A voltage at its limit is within it:  (800, 800) -> true;  (800.1, 800) -> false
bool WithinLimit(Volts voltage, Volts limit);

// The largest voltages against the limits; over uniform soil of 100 ohm-m
// for 1 s the touch limits are 133.4 V (50 kg) and 180.55 V (70 kg), so
//   maxTouch at the 70 kg limit -> touch50kg false, touch70kg true
GroundingVerdict VerdictOf(const ShockLimits& limits, Volts maxTouch, Volts maxStep);

// The verdict on one kind of voltage, short, as the map's title gives it:
//   (true, true) -> "safe for 50 kg and 70 kg"
//   (false, true) -> "UNSAFE for 50 kg, safe for 70 kg"
std::string ShortVerdict(bool within50kg, bool within70kg);

// The verdict as a sentence, for the text report. Over uniform soil of
// 100 ohm-m for 1 s, the largest touch voltage at the 70 kg limit and the
// largest step voltage 200 V, numbers as written for people:
//   "safe for people of 70 kg, not of 50 kg: the largest touch voltage, 180.6 V,
//   is above the tolerable 133.4 V for 50 kg and within 180.6 V for 70 kg; the
//   largest step voltage, 200 V, is above the tolerable 185.6 V for 50 kg and
//   within 251.2 V for 70 kg."
std::string VerdictSentence(const ShockLimits& limits, Volts maxTouch, Volts maxStep);
