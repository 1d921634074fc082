// The calculator's main function: the dialog's layout and colours.
#include "CalculatorMain.h"

#include "ControlColours.h"
#include "ControlCreation.h"
#include "DialogCreation.h"
#include "DialogShow.h"
#include "ProcFrame.h"
#include "ProgramVariables.h"

namespace {
constexpr LiteralText kFontFace("tahoma");
constexpr LiteralText kTitle("TERRAX Zazedi Zeraz");
constexpr LiteralText kInitialSpacing("50");
constexpr LiteralText kInitialVoltage("2.0");
constexpr LiteralText kInitialCurrent("2.0");
constexpr LiteralText kNoClass("");
constexpr LiteralText kLabelA("a");
constexpr LiteralText kLabelV("v");
constexpr LiteralText kLabelI("i");
constexpr LiteralText kLabelRho("Rho");
constexpr LiteralText kLabelFeet("FT");
constexpr LiteralText kLabelVolts("Volts");
constexpr LiteralText kLabelAmps("Amps");
constexpr LiteralText kLabelOhmFeet("OHM-FT");
constexpr LiteralText kLabelCalc("CALC");
constexpr LiteralText kLabelDone("DONE");

constexpr uint32_t kReadOnly = ES_READONLY;
constexpr uint32_t kClientEdge = WS_EX_CLIENTEDGE;
constexpr int32_t kRed = 0x0000FF;  // COLORREF 0x00BBGGRR
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kWhite = 0xFFFFFF;

// One AddControl call. A text box shows its variable's current text; every
// other control its fixed text. Positions and sizes in dialog units; style 0
// is the kind's default.
struct ControlRow {
  int32_t type;
  int32_t id;
  TextView text;
  const DynString* variable;
  int32_t x, y, width, height;
  uint32_t style, exStyle;
  ControlCallback callback;
};

// Creation order is the Tab order: 102, 103, 104, then the buttons.
const ControlRow kFormControls[] = {
    {Label, LabelId, kLabelA, nullptr, 10, 15, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelV, nullptr, 10, 25, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelI, nullptr, 10, 35, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelRho, nullptr, 10, 55, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelFeet, nullptr, 70, 15, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelVolts, nullptr, 70, 25, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelAmps, nullptr, 70, 35, 30, 10, 0, 0, nullptr},
    {Label, LabelId, kLabelOhmFeet, nullptr, 70, 55, 30, 10, 0, 0, nullptr},
    {TextBox, SpacingField, {}, &Program.spacingText, 40, 15, 25, 10, 0, kClientEdge, nullptr},
    {TextBox, VoltageField, {}, &Program.voltageText, 40, 25, 25, 10, 0, kClientEdge, nullptr},
    {TextBox, CurrentField, {}, &Program.currentText, 40, 35, 25, 10, 0, kClientEdge, nullptr},
    {TextBox, ResultField, {}, &Program.resultText, 40, 55, 25, 10, kReadOnly, kClientEdge,
     nullptr},
};

const ControlRow kButtons[] = {
    {PushButton, CalcButton, kLabelCalc, nullptr, 35, 75, 30, 10, 0, 0, CalcAction},
    {PushButton, DoneButton, kLabelDone, nullptr, 35, 85, 30, 10, 0, 0, DoneAction},
};

struct ColourRow {
  int32_t id;
  int32_t text;
  int32_t background;
};

const ColourRow kFieldColours[] = {
    {SpacingField, kRed, kWhite},
    {VoltageField, kRed, kWhite},
    {CurrentField, kRed, kWhite},
    {ResultField, kBlue, kWhite},
};

template <size_t N>
void AddControls(const ControlRow (&rows)[N]) {
  for (const ControlRow& row : rows) {
    TextView text = row.variable ? TextView(*row.variable) : row.text;
    AddControl(row.type, kNoClass, Program.dialogHandle, row.id, text, nullptr, row.x, row.y,
               row.width, row.height, row.style, row.exStyle, row.callback);
  }
}
}  // namespace

int32_t CalculatorMain(HINSTANCE, HINSTANCE, const char*, uint32_t) {
  ProcFrame frame;
  // The font first: NewDialog takes it from the thread's defaults.
  SetDialogFont(10, kFontFace);
  Program.dialogHandle = NewDialog(DialogUnits, nullptr, kTitle, 100, 50, 110, 100, 0, 0);
  // The text boxes show their variables' texts, so these come before the controls.
  Program.spacingText.Assign(kInitialSpacing);
  Program.voltageText.Assign(kInitialVoltage);
  Program.currentText.Assign(kInitialCurrent);
  // The buttons come after the colours.
  AddControls(kFormControls);
  for (const ColourRow& row : kFieldColours)
    SetControlColours(Program.dialogHandle, row.id, row.text, row.background);
  AddControls(kButtons);
  // Returns once the dialog window is gone.
  ShowDialogModal(Program.dialogHandle, nullptr, &Program.modalResult);
  return 0;
}
