// The colour rule and the system colours that each colour message defaults to.
#include "ColourMessages.h"

#include "RecordRegistry.h"
#include "RuntimeState.h"
#include "ToolkitTypes.h"

namespace {

struct SystemColourPair {
  int text;
  int background;
};

// One row per message, WM_CTLCOLORMSGBOX (0x132) to WM_CTLCOLORSTATIC (0x138).
constexpr SystemColourPair SystemColourTable[] = {
    {COLOR_MENUTEXT, COLOR_MENU},         // WM_CTLCOLORMSGBOX
    {COLOR_WINDOWTEXT, COLOR_WINDOW},     // WM_CTLCOLOREDIT
    {COLOR_WINDOWTEXT, COLOR_WINDOW},     // WM_CTLCOLORLISTBOX
    {COLOR_BTNTEXT, COLOR_BTNFACE},       // WM_CTLCOLORBTN
    {COLOR_WINDOWTEXT, COLOR_BTNFACE},    // WM_CTLCOLORDLG
    {COLOR_WINDOWTEXT, COLOR_SCROLLBAR},  // WM_CTLCOLORSCROLLBAR
    {COLOR_WINDOWTEXT, COLOR_BTNFACE},    // WM_CTLCOLORSTATIC
};

INT_PTR ApplyColourRule(const WindowRecord& record, HDC dc, SystemColourPair system) {
  if (record.textColour == NotSet) return FALSE;
  SetTextColor(dc, record.textColour == SystemDefault ? GetSysColor(system.text)
                                                      : static_cast<COLORREF>(record.textColour));
  if (record.backgroundColour >= 0) {
    SetBkColor(dc, static_cast<COLORREF>(record.backgroundColour));
    return reinterpret_cast<INT_PTR>(record.backgroundBrush);
  }
  if (record.backgroundColour == SystemDefault) {
    SetBkColor(dc, GetSysColor(system.background));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(system.background));
  }
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

// The edit field and drop-down list of a combo box have no records of their
// own; they take the combo box's colours.
const WindowRecord* OwningComboRecord(HWND control) {
  HWND owner = reinterpret_cast<HWND>(GetWindowLongA(control, GWL_HWNDPARENT));
  if (!owner) owner = RuntimeState.droppedDownCombo;
  const WindowRecord* record = owner ? FindRecord(owner) : nullptr;
  return record && record->controlType == ComboBox ? record : nullptr;
}

}  // namespace

INT_PTR AnswerColourMessage(UINT message, HDC dc, HWND control) {
  if (const WindowRecord* record = FindRecord(control))
    return ApplyColourRule(*record, dc, SystemColourTable[message - WM_CTLCOLORMSGBOX]);
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORLISTBOX) return FALSE;
  const WindowRecord* combo = OwningComboRecord(control);
  return combo ? ApplyColourRule(*combo, dc, {COLOR_WINDOWTEXT, COLOR_WINDOW}) : FALSE;
}
