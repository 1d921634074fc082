// Every sounding of a readings table inverted, one per task on all cores.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "Inversion.h"
#include "PreparedSounding.h"
#include "ReadingsTable.h"

// Each sounding of the table prepared (the electrodes and apparent
// resistivities of its readings, in file order), in the table's order; the
// readings marked in `leftOut` (one flag per reading of the table, or none)
// set apart from the fit.
std::vector<PreparedSounding> PrepareSoundings(const ReadingsTable& table,
                                               const std::vector<bool>& leftOut = {});

// Inverts each sounding with options, on `threads` threads (0: one per
// core), and hands each result to take with the sounding's index, in that
// order, for take to keep if it will. take runs on the calling thread while later soundings are
// inverted; no more than four results per thread wait for it, so memory
// does not grow with the number of soundings.
//   stations S1, S2, S3 -> take(0, S1's), take(1, S2's), take(2, S3's)
void InvertSoundings(
    const std::vector<PreparedSounding>& soundings, const InversionOptions& options,
    const std::function<void(size_t sounding, InversionResult&& result)>& take,
    unsigned threads = 0);
