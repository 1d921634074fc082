// The colour map of the touch voltage in its bands, and the samples above
// the 70 kg tolerable touch voltage hatched. Each band is painted as one
// path over the region at or above it, the higher over the lower, so that
// no seam of the background shows between neighbouring cells at any scale:
// where two colours meet, the upper lies on the lower.
#pragma once
#include <string>

#include "MapFrame.h"
#include "TouchBands.h"

// The hatching's pattern, for the document's <defs>.
void AppendHatchPattern(std::string& svg);

// The plot in the lowest band's colour, then for each higher band one path
// of the cells (each sample's reaching halfway to its neighbours) at or
// above it, then one hatched path of the cells above `hatchAbove` volts.
//   bands 0 .. 10 .. 20 V over samples 5, 15 along one row: the plot in the
//   first colour, then one path over the second cell in the second
void AppendTouchCells(const TouchField& field, const MapFrame& frame, const TouchBands& bands,
                      Volts hatchAbove, std::string& svg);
