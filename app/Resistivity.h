// The calculator's arithmetic: apparent resistivity of a Wenner array from the
// three field texts, and the text of the result field that shows it.
#pragma once

#include "DynString.h"

// The program-wide numbers of the calculator; all 0 at start-up and kept
// between presses of CALC.
struct ResistivityValues {
  double a = 0;    // electrode spacing, feet
  double V = 0;    // potential difference, volts
  double I = 0;    // current, amperes
  double Rho = 0;  // apparent resistivity, ohm-feet
};

// Parses the texts into `a`, `V` and `I`, then sets `Rho` = (2·π·V/I)·a with
// π the single-precision 3.14159, in extended precision, stored as a double.
//   ComputeResistivity("50", "2.0", "2.0") -> Rho = 314.15901184082031
//   ComputeResistivity("1", "1", "0")      -> Rho = +infinity
//   ComputeResistivity("", "-1", "1")      -> a = 0, Rho = -0
void ComputeResistivity(TextView spacingText, TextView voltageText, TextView currentText,
                        ResistivityValues& values);

// `Rho` as the result field shows it: rounded half to even to one decimal
// under the mask "###.#", as a new owned text (empty when no memory is left).
// The calculator and terrax-cli both show this text.
//   Rho = 314.15901184082031 -> "314.2"
//   Rho = -3.25              -> "-3.2"
//   Rho = NaN                -> "0."
DynString ResistivityResultText(const ResistivityValues& values);
