// Splitting a format mask at the ";" outside quotes and escapes.
#include "MaskSections.h"

MaskSections SplitMaskSections(TextView mask) {
  MaskSections sections{};
  uint32_t start = 0;
  uint32_t at = 0;
  while (at < mask.length && sections.separators < 3) {
    const char c = mask.bytes[at++];
    if (c == '"') {
      while (at < mask.length && mask.bytes[at] != '"') ++at;
      if (at < mask.length) ++at;
    } else if (c == '\\') {
      if (at < mask.length) ++at;
    } else if (c == ';') {
      sections.part[sections.separators++] = TextView{mask.bytes + start, at - 1 - start};
      start = at;
    }
  }
  if (sections.separators < 3)
    sections.part[sections.separators] = TextView{mask.bytes + start, mask.length - start};
  sections.onlySeparatorIsLast = sections.separators == 1 && start == mask.length;
  return sections;
}
