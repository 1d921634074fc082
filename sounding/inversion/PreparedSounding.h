// A sounding's readings made ready for fitting: gathered, checked and
// reduced to a depth-sorted curve once, then used by every fit of it and by
// its picture.
#pragma once
#include <Eigen/Core>
#include <string>
#include <vector>

#include "DistinctLayouts.h"
#include "Electrodes.h"
#include "SoundingCurve.h"
#include "Units.h"

// A reading left out of the fit on request, still shown among the fitted
// ones.
struct LeftOutReading {
  size_t place;  // among all the sounding's readings, counting from 0
  Electrodes electrodes;
  OhmMetres observed;
};

struct PreparedSounding {
  // The readings' electrodes, each distinct layout once, so that memory
  // follows the layouts rather than the readings.
  DistinctLayouts layouts;
  std::vector<OhmMetres> observed;  // apparent resistivities, one per reading
  // Why no layered earth can be fitted to the readings, whatever the layer
  // count; empty when one can, and then the fields below are filled.
  std::string error;
  // The reading the error blames, counting from 1 in the order given, 0 when
  // it blames none; the error then begins with its ReadingPlace.
  size_t errorReading = 0;
  // The power of two nearest the geometric mean of the readings. Fitting
  // readings divided by it keeps the forward model's products of
  // resistivities in range whatever the readings' magnitude, and scaling by
  // a power of two changes no relative misfit, so the fit is the same one.
  int binaryScale = 0;
  Eigen::VectorXd scaled;                 // observed / 2^binaryScale
  std::vector<SoundingCurvePoint> curve;  // of the scaled readings at their median depths
  // The readings left out, by ascending place; the fields above hold the
  // others, but errorReading counts among them all.
  std::vector<LeftOutReading> leftOut;
};

// Checks the readings: each apparent resistivity positive and finite within
// 1e-305 .. 1e305 ohm-m, together spanning at most 12 decades; A and M on
// the line, B and N on it or remote, and a finite median depth of
// investigation.
//   Wenner a = 1, 2, 4 m read as {100, 90, 80} -> no error, binaryScale 6
//     (89.6, their geometric mean, is 2^6.49), a curve of 3 points
//   {100, -4, 80} -> error "reading 2: the apparent resistivity is not a
//     positive finite number"
PreparedSounding PrepareSounding(const std::vector<Electrodes>& electrodes,
                                 std::vector<OhmMetres> observed);

// How an error names the reading it blames: 2 -> "reading 2: ".
std::string ReadingPlace(size_t reading);
// The same of layouts already found distinct, one index per reading, the
// readings `leftOut` set apart (their error, if any, then counted among all).
PreparedSounding PrepareSounding(DistinctLayouts layouts, std::vector<OhmMetres> observed,
                                 std::vector<LeftOutReading> leftOut = {});

// Reading `kept` of those fitted (counting from 1) among all the sounding's
// readings, the ones left out (by ascending place) among them.
//   kept 3, left out places {0, 2} -> 5
size_t ReadingAmongAll(const std::vector<LeftOutReading>& leftOut, size_t kept);
