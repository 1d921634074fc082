// Where the layers of a horizontally layered soil lie.
#pragma once
#include <vector>

#include "LayeredEarth.h"

// The depths of the interfaces, from the top down: one fewer than the layers.
//   {{300, 100}, {6.096}} -> {6.096}
std::vector<Metres> InterfaceDepths(const LayeredEarth& soil);

// The layer (0 at the top) holding a depth; a depth on an interface belongs
// to the layer above it.
//   {{300, 100}, {6.096}}: 0.5 -> 0, 6.096 -> 0, 7 -> 1
int LayerAt(const LayeredEarth& soil, Metres depth);
