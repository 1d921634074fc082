// Where the map's labels go: beside the point they name, inside the plot,
// clear of the labels already placed.
#pragma once
#include <string_view>
#include <vector>

struct LabelBox {
  double left, top, right, bottom;  // pixels

  bool Overlaps(const LabelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Within(const LabelBox& outer) const {
    return left >= outer.left && right <= outer.right && top >= outer.top && bottom <= outer.bottom;
  }
};

// The width of a bold label of the map's 11-pixel sans-serif font, a little
// more than its glyphs take (digits and lower case letters are at most 0.7
// of the size wide in common sans-serif faces).
double BoldLabelWidth(std::string_view text);
constexpr double kLabelHeight = 14;  // pixels: the text's height and a margin

// The box of a label `width` wide beside the point (x, y): the first of
// above right, below right, above left and below left that lies within
// `plot` and overlaps none of `taken`; else the first within `plot`, else
// above right moved into `plot`.
//   at (100, 100), 50 wide, plot 0..400 both ways -> 108, 78, 158, 92
//   the same at (390, 100)                         -> 332, 78, 382, 92
LabelBox PlaceLabel(double x, double y, double width, const LabelBox& plot,
                    const std::vector<LabelBox>& taken);
