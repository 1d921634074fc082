// The ground command's JSON report, every number the shortest text that reads
// back to the same double:
//   {"fault_current":{...},  (with the fault current only: FaultCurrentReport.h)
//    "limits":{"cs":..,"touch_50kg_v":..,...},
//    "limits_bare_soil":{...},  (with the rock's extent only)
//    "ieee80":{"applicable":true,"reason":"..","resistance_ohm":..,...},
//    "conductor_size":{"current_a":..,"duration_s":..,  (with materials only)
//                      "conductors":[{"path":"grid","material":"copper-annealed",
//                                     "diameter_m":..,...,"needed_mm2":..,"suffices":true}]},
//    "numerical":{"resistance_ohm":..,...,"iterations":..,...,
//                 "max_touch_off_rock_v":..,...,  (with the rock's extent only)
//                 "points":[{"x_m":..,...,"touch_50kg_ok":..,"touch_70kg_ok":..}]},
//    "verdict":{"touch_50kg_ok":true,...,"conductors_ok":true}}  (the last with materials only)
// Where the IEEE 80 equations do not apply, their figures are null; the
// decrement factor, which the numerical analysis uses too, is always given.
// The largest touch or step off the rock is null where none was found.
#pragma once
#include <string>

#include "GroundingResults.h"
#include "JsonWriter.h"

// Appends the report and its LF.
void AppendGroundingJson(const GroundingResults& results, std::string& out);

// The report's "numerical" and "verdict" members, for other reports of a
// design written into an open object.
void WriteNumericalJson(const GroundingResults& results, JsonWriter& json);
void WriteVerdictJson(const GroundingResults& results, JsonWriter& json);
