// A format mask split into its sections: positive; negative; zero.
#pragma once
#include <cstdint>

#include "DynString.h"

struct MaskSections {
  TextView part[3];       // a missing section is empty
  int32_t separators;     // ";" that end a section, at most 3
  bool onlySeparatorIsLast;  // one ";", and it is the mask's last character
};

// One walk from the start: a double quote skips up to and including the next
// one, a backslash skips itself and the next character; a ";" elsewhere ends
// a section, and whatever follows a third one is ignored.
//   SplitMaskSections("#;(#)")   -> "#", "(#)", "" with 1 separator
//   SplitMaskSections("\"a;b\"#") -> the whole mask as section 1, 0 separators
//   SplitMaskSections("#;#;#;#") -> "#", "#", "#" with 3 separators
MaskSections SplitMaskSections(TextView mask);
