// The picture of one fitted sounding of a readings table, as the invert
// command draws it.
#pragma once
#include <cstddef>
#include <string>

#include "Inversion.h"
#include "ReadingsTable.h"

// What the picture's title names: the sheet's title, else the file's name
// without its folders ("standard input" for "-"), shortened where the line
// would be too long; then, never shortened, the station, where the table has
// stations, and the array.
//   ("data/wenner-feet.csv", no title, no stations, Wenner)
//     -> "wenner-feet.csv" and ", wenner array"
//   ("x.csv", title "VES 3", station "N1", Schlumberger)
//     -> "VES 3" and ": station N1, schlumberger array"
std::string PictureTitle(const ReadingsTable& table, const std::string& file);
std::string PictureTitleEnd(const ReadingsTable& table, size_t index);

// The sounding's picture: its readings, the fitted curve drawn as one piece
// per segment (Schlumberger readings of one MN/2, dipole arrays' readings of
// one dipole length a; never one line across them), the depth axis
// ending near twice the largest median depth of investigation of its
// readings, and the 95 % range of models shaded behind the fitted one.
std::string SoundingPictureSvg(const ReadingsTable& table, size_t index,
                               const InversionResult& result, const std::string& file, bool feet);
