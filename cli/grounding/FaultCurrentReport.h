// How the grid current was found from the fault current 3I0, IG = Df Sf 3I0
// (IEEE Std 80-2013, 15.9 and eq. 64): the figures, and the reports' section
// on them. For 10000 A, one path of 20 spans of 1.3 + j0.6 ohm, towers of
// 15 ohm and a remote grid of 0.5 ohm, beside a grid of 2.6 ohm, the text:
//   Grid current from the fault current: IG = Df x Sf x 3I0 = 1 x 0.6791 x 10000 A = 6791 A
//     split factor Sf 0.6791, found from 1 return path beside the grid's 2.6 ohm
//     the grid: 6791 A at 4.633 deg
//     return path 1, 20 spans: input impedance 5.22 + j1.327 ohm, 3278 A at -9.633 deg
//     currents before the decrement factor, angles from 3I0's; as phasors they add up to 3I0
// and the JSON:
//   "fault_current":{"fault_current_a":10000,"split_factor":0.679...,
//     "split_factor_from":"return_paths","decrement_factor":1,"grid_current_a":6790.6...,
//     "grid_share":{"current_a":6790.6...,"angle_deg":4.632...},
//     "return_paths":[{"spans":20,"input_impedance_ohm":[5.220...,1.327...],
//                      "current_a":3277.7...,"angle_deg":-9.632...}]}
// with "split_factor_from":"given" and neither grid_share nor return_paths
// where the split factor was given.
#pragma once
#include <string>
#include <vector>

#include "FaultCurrentFigures.h"
#include "JsonWriter.h"

// The section and a blank line after it.
void AppendFaultCurrentText(const FaultCurrentFigures& figures, std::string& out);
// "fault_current":{...}, inside an open object.
void WriteFaultCurrentJson(const FaultCurrentFigures& figures, JsonWriter& json);
