// Lengths and resistivities with their units in the type names, and the one
// conversion between the metric and the imperial forms.
#pragma once

using Metres = double;
using OhmMetres = double;
using OhmFeet = double;

constexpr double kMetresPerFoot = 0.3048;  // the international foot, exactly

//   MetresFromFeet(100) -> 30.48
constexpr Metres MetresFromFeet(double feet) { return feet * kMetresPerFoot; }
//   FeetFromMetres(30.48) -> 100
constexpr double FeetFromMetres(Metres metres) { return metres / kMetresPerFoot; }
// One ohm-ft is 0.3048 ohm-m:
//   OhmFeetFromOhmMetres(30.48) -> 100
constexpr OhmFeet OhmFeetFromOhmMetres(OhmMetres rho) { return rho / kMetresPerFoot; }
//   OhmMetresFromOhmFeet(100) -> 30.48
constexpr OhmMetres OhmMetresFromOhmFeet(OhmFeet rho) { return rho * kMetresPerFoot; }
