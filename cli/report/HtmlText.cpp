// Escaping for HTML text and attribute values alike.
#include "HtmlText.h"

#include "SvgText.h"

std::string Html(std::string_view text) {
  std::string out;
  AppendXmlText(text, out);
  return out;
}

std::string InlineSvg(const std::string& svg) {
  const size_t start = svg.find("<svg");
  return start == std::string::npos ? svg : svg.substr(start);
}
