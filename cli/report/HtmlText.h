// Text and pictures placed in the report's HTML.
#pragma once
#include <string>
#include <string_view>

// The one way user text enters the page, escaped as the pictures' text is
// (SvgText.h): &, <, >, " and ' as entities, other than printable ASCII as
// character references, bytes that are no UTF-8 as U+FFFD:
//   "R&D <b>" -> "R&amp;D &lt;b&gt;"
std::string Html(std::string_view text);

// An SVG document as an element of the page: its XML declaration dropped.
std::string InlineSvg(const std::string& svg);
