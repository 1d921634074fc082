// Escaping of arbitrary bytes as XML character data.
#include "SvgText.h"

#include <cstddef>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts `bytes` (not empty), and in `length` how many
// bytes it takes. A malformed sequence gives U+FFFD and the length of its
// longest prefix that could still have begun a character, at least 1: the
// next character starts right after it. Overlong forms, surrogates and
// values above U+10FFFF are malformed (the ranges of Unicode's table of
// well-formed UTF-8 byte sequences).
char32_t DecodeUtf8(std::string_view bytes, std::size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(bytes[0]);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t continuations;
  char32_t character;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    character = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) secondHigh = 0x9F;  // beyond are the surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    character = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;   // shorter forms are overlong
    if (lead == 0xF4) secondHigh = 0x8F;  // beyond is above U+10FFFF
  } else {
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i <= continuations; ++i) {
    if (i == bytes.size()) return kReplacementCharacter;
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    const unsigned char low = i == 1 ? secondLow : 0x80;
    const unsigned char high = i == 1 ? secondHigh : 0xBF;
    if (byte < low || byte > high) return kReplacementCharacter;
    character = (character << 6) | (byte & 0x3F);
    length = i + 1;
  }
  return character;
}

// XML 1.0 allows TAB, LF, CR and everything from U+0020 except the
// surrogates (never decoded) and U+FFFE and U+FFFF.
bool AllowedInXml(char32_t character) {
  if (character < 0x20) return character == '\t' || character == '\n' || character == '\r';
  return character != 0xFFFE && character != 0xFFFF;
}

void AppendCharacterReference(char32_t character, std::string& out) {
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(character));
  out += ';';
}

}  // namespace

void AppendXmlText(std::string_view bytes, std::string& out) {
  while (!bytes.empty()) {
    std::size_t length;
    char32_t character = DecodeUtf8(bytes, length);
    bytes.remove_prefix(length);
    if (!AllowedInXml(character)) character = kReplacementCharacter;
    switch (character) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        if (character >= 0x20 && character < 0x7F) {
          out += static_cast<char>(character);
        } else {
          AppendCharacterReference(character, out);
        }
    }
  }
}
