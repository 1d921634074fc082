// Window class and styles of each control kind.
#pragma once
#include <cstdint>

struct ControlClass {
  const char* className;  // null for kind 0, whose class the caller names
  uint32_t defaultStyle;  // used when the caller passes style 0
  uint32_t forcedOn;
  uint32_t forcedOff;
};

constexpr int32_t kControlTypeCount = 17;  // kinds 0 to 16

// Indexed by ControlType.
extern const ControlClass ControlClassTable[kControlTypeCount];

// The style a control of `type` (1 to 16) is created with; a defaulted style
// may also change the extended style:
//   ControlStyle(9, 0, 30, 12, ex)      -> 0x50010080, ex |= WS_EX_CLIENTEDGE
//   ControlStyle(9, 0x800, 30, 12, ex)  -> 0x50000800
//   ControlStyle(8, 0, 10, 50, ex)      -> 0x50000001 (vertical: narrower than high)
uint32_t ControlStyle(int32_t type, uint32_t style, int32_t widthPixels, int32_t heightPixels,
                      uint32_t& exStyle);
