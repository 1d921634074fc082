// Text from user data (station names, file names) made safe to place inside
// SVG markup.
#pragma once
#include <string>
#include <string_view>

// Appends `bytes`, read as UTF-8, as XML character data in plain ASCII: the
// five markup characters become entities, every other character outside
// printable ASCII a numeric reference. Bytes that do not form UTF-8, and
// characters XML forbids (controls other than TAB, LF and CR, U+FFFE,
// U+FFFF), become U+FFFD, one per maximal ill-formed run as Unicode
// recommends.
//   "Pit <3> & 'B'"  -> "Pit &lt;3&gt; &amp; &apos;B&apos;"
//   "\xCE\xA9"       -> "&#937;"
//   "K\xF6ln"        -> "K&#65533;ln"  (Latin-1, not UTF-8)
void AppendXmlText(std::string_view bytes, std::string& out);
