// A reading that stands far out from the others after a fit, such as one
// whose decimal point slipped as it was written down ("0.5923" for "5.923"):
// named, never dropped.
#pragma once
#include <cstddef>

#include "Inversion.h"
#include "PreparedSounding.h"

// The reading whose misfit stands farthest out, if it stands out far: of
// the two that depart most from the line through their neighbours on the
// sounding curve (in ln rho_a against ln depth), each judged against the fit
// of the others (fitted as `options` ask, without ranges), the one that
// stands out, or where both do, the one without which the others fit best;
// as a deleted residual is judged in regression diagnostics (D. A. Belsley,
// E. Kuh and R. E. Welsch, "Regression diagnostics", Wiley, 1980):
// refitting without it keeps it from pulling the fit its way and hiding
// itself. It stands out when
// |ln(observed / calculated)| exceeds both ln 2 (a factor of 2, beyond any
// reading's noise) and 6 times the others' robust spread, 1.4826 times the
// median of their |ln(observed / calculated)| (F. R. Hampel, JASA 69(346),
// 1974); only a neighbour line that misses a reading by more than a factor
// 1.5 leads to a refit. A sounding of fewer than 8 readings at different
// spacings has too few others to judge by.
//   Wenner, 14 spacings 1 .. 150 ft over {{100, 20}, {3}}, 2 % noise, the
//   reading at 15 ft divided by 10 -> that reading, its ratio about 0.1
//   The same readings without the slip -> none
struct OutlyingReading {
  size_t reading = 0;  // among the sounding's fitted ones, counting from 1; 0 for none
  double ratio = 0;    // observed / calculated by the fit of the others
};
OutlyingReading FindOutlyingReading(const PreparedSounding& sounding,
                                  const InversionOptions& options);
