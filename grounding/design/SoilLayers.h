// The soil's layers as `invert --json` prints them, in a design file or in the
// inversion's own output: [{"rho_ohm_m": 300, "thickness_m": 6.096}, {"rho_ohm_m": 100}].
#pragma once
#include <string>

#include "JsonPlace.h"
#include "LayeredEarth.h"

constexpr int kMostSoilLayers = 5;

// 1 to 5 layers, each with a positive rho_ohm_m, each but the last with a
// positive thickness_m, the last without one (or null, as invert prints it).
// invert's other keys (rho_ohm_ft, the feet beside the metres, depth_m, the
// flags and ranges of what the readings determine) are accepted and ignored. Throws
// JsonValueError naming the bad value.
LayeredEarth ReadSoilLayers(const JsonPlace& layers);

// The soil of a file `invert --json` wrote: its one sounding, or the one of
// its "soundings" whose station is `station` (exactly, else the only one
// ignoring case). false with `error` saying why (without the file's name):
// not JSON (and what --soil takes), a list without a station chosen, a
// station chosen from a file of one sounding, an unknown station (with the
// first ten there are), bad layers.
//   ({"layers": [{"rho_ohm_m": 50}]}, "") -> {{50}, {}}
//   (soundings of stations "North" and "S2", "north") -> North's layers
bool ReadSoilFile(const std::string& text, const std::string& station, LayeredEarth& soil,
                  std::string& error);
