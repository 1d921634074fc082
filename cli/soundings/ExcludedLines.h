// The file lines whose readings `invert --exclude` leaves out of the fit.
#pragma once
#include <string>
#include <vector>

#include "ReadingsTable.h"

// One flag per reading of the table, set for those on the lines `items`
// name (each a line number of the file); false with `error` where an item
// is no line number or its line holds no reading.
//   {"14", "3"}  -> the readings of lines 3 and 14
//   {"2"} where line 2 is the header -> "--exclude: line 2 holds no reading"
bool ReadExcludedLines(const std::vector<std::string>& items, const ReadingsTable& table,
                       std::vector<bool>& leftOut, std::string& error);
