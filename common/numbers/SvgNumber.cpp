// Decimal text of doubles for SVG, by std::to_chars (exact, round half to
// even in every standard library).
#include "SvgNumber.h"

#include <charconv>

namespace {

// Room for any double in fixed notation with a few decimals.
constexpr int kBufferSize = 400;

// Drops the zeros that end the fraction begun at `start`, and the point if
// nothing is left after it.
void DropTrailingZeros(std::size_t start, std::string& out) {
  if (out.find('.', start) == std::string::npos) return;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
}

}  // namespace

void AppendFixed(double value, int decimals, std::string& out) {
  char buffer[kBufferSize];
  const auto result =
      std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, decimals);
  out.append(buffer, result.ptr);
}

void AppendCoordinate(double value, std::string& out) {
  const std::size_t start = out.size();
  AppendFixed(value, 2, out);
  DropTrailingZeros(start, out);
}
