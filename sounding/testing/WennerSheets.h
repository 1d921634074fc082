// Wenner sheets as a field crew would read them over known soils, for
// measuring how often the inversion finds those soils: the spacings crews
// use, the soils, and each sheet's readings with seeded noise.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Electrodes.h"
#include "LayeredEarth.h"

// The spacings a crew reads in feet: 1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 30,
// 50, 75, 100 and 150 ft, as Wenner layouts in metres.
std::vector<Electrodes> FieldWennerLayouts();

struct WennerSheet {
  std::vector<Electrodes> layouts;  // metres
  std::vector<double> observed;     // ohm-m, one per layout
};

// The readings of `earth` at `layouts`, each times 1 + noise x a standard
// normal deviate of the sequence `seed` (see WithRelativeNoise).
WennerSheet WennerSheetOver(const LayeredEarth& earth, const std::vector<Electrodes>& layouts,
                            double noise, uint64_t seed);

// The sheet as a readings file the invert command reads with --unit ft: a
// title line, the header "a,rhoa", then a line per reading, a in feet and
// rho_a in ohm-m, 9 significant digits.
std::string WennerSheetText(const WennerSheet& sheet);

// Two-layer soils: a top layer of 100 ohm-m, 1, 3 or 6 m thick, over one
// 3, 5, 10 or 20 times more or less resistive (24 soils).
std::vector<LayeredEarth> TwoLayerSoils();

// Three-layer soils whose every layer the field spacings resolve at up to
// 5 % noise: a conductive or resistive middle layer 6 to 10 m thick under
// 1 m or so, 3 to 10 times off its neighbours, or resistivities falling with
// depth (9 soils). Rising resistivities, and thin resistive middle layers,
// are left out: there the readings tell the middle layer's resistivity only
// within ranges that run to the search bounds (equivalence and suppression).
std::vector<LayeredEarth> ThreeLayerSoils();
