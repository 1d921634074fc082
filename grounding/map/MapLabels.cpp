#include "MapLabels.h"

#include <algorithm>

namespace {

constexpr double kGap = 8;  // pixels between the point and its label

}  // namespace

double BoldLabelWidth(std::string_view text) { return 0.7 * 11 * text.size(); }

LabelBox PlaceLabel(double x, double y, double width, const LabelBox& plot,
                    const std::vector<LabelBox>& taken) {
  const LabelBox candidates[] = {
      {x + kGap, y - kGap - kLabelHeight, x + kGap + width, y - kGap},
      {x + kGap, y + kGap, x + kGap + width, y + kGap + kLabelHeight},
      {x - kGap - width, y - kGap - kLabelHeight, x - kGap, y - kGap},
      {x - kGap - width, y + kGap, x - kGap, y + kGap + kLabelHeight},
  };
  auto clear = [&](const LabelBox& box) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const LabelBox& other) { return box.Overlaps(other); });
  };
  for (const LabelBox& box : candidates)
    if (box.Within(plot) && clear(box)) return box;
  for (const LabelBox& box : candidates)
    if (box.Within(plot)) return box;
  const double dx = std::min(0.0, plot.right - candidates[0].right) +
                    std::max(0.0, plot.left - candidates[0].left);
  const double dy = std::max(0.0, plot.top - candidates[0].top) +
                    std::min(0.0, plot.bottom - candidates[0].bottom);
  return {candidates[0].left + dx, candidates[0].top + dy, candidates[0].right + dx,
          candidates[0].bottom + dy};
}
