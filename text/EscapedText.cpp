// Escaping user text for lines and messages.
#include "EscapedText.h"

#include "HexDigits.h"

void AppendEscaped(std::string_view field, std::string& out) {
  for (char c : field) {
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte >= 0x20 && byte <= 0x7E) {
          out += c;
        } else {
          out += "\\x";
          AppendHex(byte, 2, out);
        }
    }
  }
}

std::string QuotedText(std::string_view text) {
  std::string quoted = "'";
  AppendEscaped(text.substr(0, kQuotedBytes), quoted);
  if (text.size() <= kQuotedBytes) return quoted + "'";
  return quoted + "...' (" + std::to_string(text.size()) + " bytes)";
}
