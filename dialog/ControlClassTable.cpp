// The control kinds: class, default style, and bits forced on and off.
#include "ControlClassTable.h"

#include <windows.h>

#include "ToolkitTypes.h"

const ControlClass ControlClassTable[kControlTypeCount] = {
    {nullptr, 0, 0, 0},                              // 0 class named by the caller
    {"BUTTON", 0x50010000, 0x50000000, 0},           // 1 push button
    {"BUTTON", 0x50010006, 0x50000006, 0xA7FC00C9},  // 2 three-state check box
    {"BUTTON", 0x50010003, 0x50000003, 0xA7FC00CC},  // 3 check box
    {"BUTTON", 0x50000007, 0x50000007, 0xA7FFD0F8},  // 4 group frame
    {"STATIC", 0x50000000, 0x50000000, 0},           // 5 label
    {"STATIC", 0x50000012, 0x50000000, 0},           // 6 etched frame
    {"BUTTON", 0x50010009, 0x50000009, 0xA7FC00C6},  // 7 option button
    {"SCROLLBAR", 0x50000000, 0x50000000, 0},        // 8 scroll bar
    {"EDIT", 0x50810080, 0x50000000, 0},             // 9 text box
    {"STATIC", 0x5000000E, 0x5000000E, 0},           // 10 image label
    {"STATIC", 0x5000000E, 0x5000000E, 0},           // 11 stretched image label
    {"BUTTON", 0x50010080, 0x50000080, 0},           // 12 image button
    {"BUTTON", 0x50010080, 0x50000080, 0},           // 13 sized image button
    {"STATIC", 0x5000000D, 0x5000000D, 0},           // 14 graphic
    {"COMBOBOX", 0x50010102, 0x50000000, 0},         // 15 combo box
    {"LISTBOX", 0x50A10003, 0x50000001, 0},          // 16 list box
};

uint32_t ControlStyle(int32_t type, uint32_t style, int32_t widthPixels, int32_t heightPixels,
                      uint32_t& exStyle) {
  const ControlClass& row = ControlClassTable[type];
  // A defaulted style, adjusted to the control's shape and frame.
  if (style == 0) {
    style = row.defaultStyle;
    if (type == ScrollBar && widthPixels < heightPixels) style |= SBS_VERT;
    bool framedKind = type == TextBox || type == ComboBox || type == ListBox;
    if (framedKind && (style & WS_BORDER)) {
      style &= ~WS_BORDER;
      exStyle |= WS_EX_CLIENTEDGE;
    }
  }
  // Given or defaulted, some bits are always on and some always off.
  return (style | row.forcedOn) & ~row.forcedOff;
}
