// A member of a search's family written as the design file it stands for,
// and what it costs.
#pragma once
#include <nlohmann/json.hpp>

#include "DesignSearch.h"
#include "GroundingDesign.h"

// `base` (a design whose grid is given by its outline, with any rod_pattern
// giving the rods' diameter and the most between perimeter rods) with the
// choice's lines, depth and rods: the grid by `lines`, or with edge offsets
// by the positions of those lines and the offset ones (x_m and y_m, a line
// that falls on one of the others left out); rods by rod_pattern, none
// with "none". Perimeter rods stand no more than rod_pattern.spacing_m
// apart, or at every crossing of the edge where the lines lie farther apart
// than that. Throws JsonValueError where the base's grid is refused.
nlohmann::json CandidateDesign(const nlohmann::json& base, const SearchChoice& choice);

// conductor_per_m for every metre of horizontal conductor, rod_per_m for
// every metre of vertical rod and rod_each for each rod, rock_per_m2 for
// every square metre of the surface layer (over its area, or without one
// over the rectangle bounding the conductors; none without a surface layer).
double CostOf(const GroundingDesign& design, const SearchCost& cost);

// The design's rods: its vertical pieces.
int RodCountOf(const GroundingDesign& design);
