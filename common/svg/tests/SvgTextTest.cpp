// User text in SVG: markup characters, characters beyond ASCII, and bytes
// that are not UTF-8 or not allowed in XML.
#include <gtest/gtest.h>

#include <string>

#include "SvgText.h"

namespace {

struct EscapeCase {
  std::string bytes;
  std::string xml;
};

TEST(SvgText, EscapesMarkupAndWritesEveryOtherCharacterAsAReference) {
  const EscapeCase cases[] = {
      {"Station 4", "Station 4"},
      {"</text><script>", "&lt;/text&gt;&lt;script&gt;"},
      {"A&B \"x\" 'y'", "A&amp;B &quot;x&quot; &apos;y&apos;"},
      {"&amp;", "&amp;amp;"},
      {"\xCE\xA9\xC2\xB7m", "&#937;&#183;m"},      // two-byte UTF-8
      {"\xE2\x80\x94", "&#8212;"},                 // three bytes
      {"\xF0\x9F\x98\x80", "&#128512;"},           // four bytes
      {"tab\there\nCR\r", "tab&#9;here&#10;CR&#13;"},
      {std::string("a\0b", 3), "a&#65533;b"},      // XML allows no NUL
      {"\x01\x1F\x7F", "&#65533;&#65533;&#127;"},
      {"\xEF\xBF\xBE", "&#65533;"},                // U+FFFE
  };
  for (const EscapeCase& c : cases) {
    std::string xml;
    AppendXmlText(c.bytes, xml);
    EXPECT_EQ(xml, c.xml) << c.bytes;
  }
}

TEST(SvgText, ReplacesEachIllFormedRunOfBytesWithOneReplacementCharacter) {
  const EscapeCase cases[] = {
      {"K\xF6ln", "K&#65533;ln"},                // Latin-1
      {"\xFF\xFE", "&#65533;&#65533;"},          // never in UTF-8
      {"\x80x", "&#65533;x"},                    // a stray continuation byte
      {"\xCE", "&#65533;"},                      // cut short at the end
      {"\xE2\x80x", "&#65533;x"},                // cut short before a letter
      {"\xF0\x9F\x98", "&#65533;"},
      {"\xC0\xAF", "&#65533;&#65533;"},          // overlong "/"
      {"\xE0\x80\xAF", "&#65533;&#65533;&#65533;"},
      {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},  // a surrogate
      {"\xF4\x90\x80\x80", "&#65533;&#65533;&#65533;&#65533;"},  // above U+10FFFF
      {"\xF4\x8F\xBF\xBF", "&#1114111;"},        // U+10FFFF itself
  };
  for (const EscapeCase& c : cases) {
    std::string xml;
    AppendXmlText(c.bytes, xml);
    EXPECT_EQ(xml, c.xml) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
