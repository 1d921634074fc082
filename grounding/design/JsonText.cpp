// Parsing with nlohmann JSON, whose exception texts start with a code for
// programmers ("[json.exception.parse_error.101] parse error at ...") that
// people need not read, and quote the input as its lexer shows it.
#include "JsonText.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "EscapedText.h"
#include "HexDigits.h"
#include "JsonPlace.h"

namespace {

// The objects and arrays the parser is inside, for the path of a key.
class OpenContainers {
 public:
  bool Follow(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start: Open(depth, true, parsed); break;
      case Event::array_start: Open(depth, false, parsed); break;
      case Event::object_end:
      case Event::array_end: open_.pop_back(); break;
      case Event::key: TakeKey(parsed.get<std::string>()); break;
      case Event::value: NextPath(); break;
    }
    return true;
  }

 private:
  struct Container {
    bool object;
    std::string path;
    std::set<std::string> keys;  // an object's keys so far
    std::string key;             // an object's latest key
    size_t elements = 0;         // an array's elements so far
  };

  // The path of the value that comes next in the innermost container.
  std::string NextPath() {
    if (open_.empty()) return "";
    Container& inner = open_.back();
    return inner.object ? MemberPath(inner.path, inner.key)
                        : ElementPath(inner.path, inner.elements++);
  }

  // `depth` containers are open around the one that starts; refused at once
  // when too deep, before the parser reads (or the paths hold) any more.
  void Open(int depth, bool object, const nlohmann::json& parsed) {
    const std::string path = NextPath();
    if (depth >= kDeepestNesting)
      RefuseValue({parsed, path}, "lists and objects nested more than " +
                                      std::to_string(kDeepestNesting) + " levels deep");
    open_.push_back(Container{object, path, {}, {}, 0});
  }

  void TakeKey(const std::string& key) {
    Container& object = open_.back();
    if (!object.keys.insert(key).second)
      throw JsonValueError{MemberPath(object.path, key) + ": appears twice in its object"};
    object.key = key;
  }

  std::vector<Container> open_;
};

std::string WithoutCode(const std::string& what) {
  const size_t end = what.find("] ");
  std::string text = end == std::string::npos ? what : what.substr(end + 2);
  const std::string prefix = "parse error at ";
  if (text.compare(0, prefix.size(), prefix) == 0) text = text.substr(prefix.size());
  return text;
}

// How nlohmann's lexer shows a byte of the input it quotes: a control byte
// as "<U+001B>", any other as it is.
std::string LexerForm(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte > 0x1F) return std::string(1, c);
  std::string form = "<U+00";
  AppendHex(byte, 2, form);
  return form + ">";
}

// The bytes of `text` ending at `end` that the lexer shows as `shown`; false
// when the bytes there are not shown so.
bool BytesShownAs(const std::string& text, size_t end, std::string_view shown, std::string& bytes) {
  size_t start = end;
  while (!shown.empty() && start > 0) {
    const std::string form = LexerForm(text[start - 1]);
    if (shown.size() < form.size() || shown.substr(shown.size() - form.size()) != form)
      return false;
    shown.remove_suffix(form.size());
    --start;
  }
  if (!shown.empty()) return false;
  bytes = text.substr(start, end - start);
  return true;
}

// The parser's message with its quote of the input ("; last read: '...'",
// "number overflow parsing '...'") quoted again as every message quotes user
// text, from the input's own bytes, which end at `end`. The quote ends at the
// message's last "'" or before its "; expected ..."; the quoted bytes may hold
// either, so the end whose quote the input's bytes show is taken. Where `end`
// is not known (0), or no bytes there show so, the lexer's form up to the last
// "'" is quoted, which for a number is its bytes.
std::string Requoted(const std::string& message, const std::string& text, size_t end) {
  size_t from = message.find("; last read: '");
  if (from == std::string::npos) from = message.find("parsing '");
  if (from == std::string::npos) return message;
  from = message.find('\'', from) + 1;
  const std::string_view view = message;
  const size_t closes[] = {message.rfind('\''), message.rfind("'; expected ")};
  for (const size_t close : closes) {
    std::string bytes;
    if (close != std::string::npos && close >= from &&
        BytesShownAs(text, end, view.substr(from, close - from), bytes))
      return message.substr(0, from - 1) + QuotedText(bytes) + message.substr(close + 1);
  }
  const size_t close = closes[0] >= from ? closes[0] : message.size();
  return message.substr(0, from - 1) + QuotedText(view.substr(from, close - from)) +
         message.substr(std::min(close + 1, message.size()));
}

}  // namespace

nlohmann::json ParseJsonText(const std::string& text) {
  // The parser takes a NUL byte for the end of the text, and would read what
  // stands before one as the whole document.
  const size_t nul = text.find('\0');
  if (nul != std::string::npos)
    throw JsonValueError{"not JSON: a NUL byte at byte " + std::to_string(nul + 1)};
  try {
    OpenContainers containers;
    return nlohmann::json::parse(
        text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
          return containers.Follow(depth, event, parsed);
        });
  } catch (const nlohmann::json::parse_error& failure) {
    // It stopped after the last byte it read, or one past the text's end.
    const size_t end = std::min<size_t>(failure.byte, text.size());
    throw JsonValueError{"not JSON: " + Requoted(WithoutCode(failure.what()), text, end)};
  } catch (const nlohmann::json::exception& failure) {
    throw JsonValueError{"not JSON: " + Requoted(WithoutCode(failure.what()), text, 0)};
  }
}
