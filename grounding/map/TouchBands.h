// The colour bands of the touch voltage, set against what matters: the
// tolerable touch voltages for 50 kg and 70 kg are band edges, every voltage
// within them one band apart, and round voltages divide the stretches below
// the 50 kg limit and above the 70 kg limit only where the map's voltages
// lie, so that a map whose voltages all lie far above the limits (or far
// below them) is still read in several colours. Cool colours are safe for
// both weights, yellow for 70 kg only, warm colours for neither.
#pragma once
#include <vector>

#include "ElectricUnits.h"

// At most this many round edges divide each stretch.
constexpr int kMostRoundEdges = 6;

struct TouchBands {
  std::vector<Volts> edges;          // increasing: 0, ..., the top
  std::vector<const char*> colours;  // one per band, edges.size() - 1
  int limit50kgEdge;                 // the indices of the limits among the edges
  int limit70kgEdge;

  int Count() const { return static_cast<int>(colours.size()); }
  // The band of a touch voltage; one at an edge is in the band below it, as
  // a voltage at its limit is within it.
  int BandOf(Volts touch) const;
};

// The voltages round edges divide: those of the touch area, where the
// verdict is decided.
struct VoltageRange {
  Volts lowest, highest;
};

// The bands for touch voltages that lie over `divided`, on a map whose
// highest is `top` (the top edge, or the 70 kg limit where no voltage lies
// above it). Over 1769 .. 12000 V (top 12000 V) under limits of 699.6 V and
// 946.9 V:
//   edges 0, 699.6, 946.9, 2000, 4000, 6000, 8000, 10000, 12000
// and over 20 .. 600 V (top 600 V) under the same limits:
//   edges 0, 100, 200, 300, 400, 500, 699.6, 946.9
TouchBands TouchBandsOf(VoltageRange divided, Volts top, Volts touch50kg, Volts touch70kg);
