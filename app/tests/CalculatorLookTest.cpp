// The calculator as it first appears: dialog, controls, texts and colours.
#include <gtest/gtest.h>

#include <string>

#include "CalculatorProcess.h"
#include "ScreenColours.h"

namespace {
// Tahoma 10 gives the dialog base units 7 x 16: 4 horizontal units are 7
// pixels, 8 vertical units 16 pixels.
int UnitsToPixelsX(int x) { return MulDiv(x, 7, 4); }
int UnitsToPixelsY(int y) { return MulDiv(y, 16, 8); }

struct ControlLayout {
  const char* className;
  int id;
  const char* text;
  int x, y, width, height;  // dialog units
  DWORD style;
  DWORD exStyle;
};

// In creation order, which is also the order of the dialog's child list.
const ControlLayout kLayout[] = {
    {"Static", -1, "a", 10, 15, 30, 10, 0x50000000, 0},
    {"Static", -1, "v", 10, 25, 30, 10, 0x50000000, 0},
    {"Static", -1, "i", 10, 35, 30, 10, 0x50000000, 0},
    {"Static", -1, "Rho", 10, 55, 30, 10, 0x50000000, 0},
    {"Static", -1, "FT", 70, 15, 30, 10, 0x50000000, 0},
    {"Static", -1, "Volts", 70, 25, 30, 10, 0x50000000, 0},
    {"Static", -1, "Amps", 70, 35, 30, 10, 0x50000000, 0},
    {"Static", -1, "OHM-FT", 70, 55, 30, 10, 0x50000000, 0},
    {"Edit", 102, "50", 40, 15, 25, 10, 0x50010080, WS_EX_CLIENTEDGE},
    {"Edit", 103, "2.0", 40, 25, 25, 10, 0x50010080, WS_EX_CLIENTEDGE},
    {"Edit", 104, "2.0", 40, 35, 25, 10, 0x50010080, WS_EX_CLIENTEDGE},
    {"Edit", 106, "", 40, 55, 25, 10, 0x50000800, WS_EX_CLIENTEDGE},
    {"Button", 107, "CALC", 35, 75, 30, 10, 0x50010000, 0},
    {"Button", 108, "DONE", 35, 85, 30, 10, 0x50010000, 0},
};

std::string ClassOf(HWND window) {
  char name[64];
  int n = GetClassNameA(window, name, sizeof name);
  return std::string(name, n > 0 ? n : 0);
}

// The window's rectangle relative to its parent's client area.
RECT RectInParent(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class CalculatorLook : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(calculator.Started()) << "no visible calculator dialog"; }
  CalculatorProcess calculator;
};

TEST_F(CalculatorLook, DialogTitleStyleAndPlace) {
  HWND dialog = calculator.Dialog();
  EXPECT_EQ(calculator.WindowText(dialog), "TERRAX Zazedi Zeraz");
  // Popup, caption, modal frame, no system menu; shown, so now visible, and
  // clipping its siblings as every top-level window does.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), 0x94C000D4u);
  // Given 0: the dialog manager adds the edges of a modal frame and makes the
  // dialog a control parent.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)),
            static_cast<DWORD>(WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));
  // Position and size are those of the client area; the frame lies around it.
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, UnitsToPixelsX(110));
  EXPECT_EQ(client.bottom, UnitsToPixelsY(100));
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  EXPECT_EQ(origin.x, UnitsToPixelsX(100));
  EXPECT_EQ(origin.y, UnitsToPixelsY(50));
}

TEST_F(CalculatorLook, ControlsInCreationOrder) {
  HWND child = GetWindow(calculator.Dialog(), GW_CHILD);
  for (const ControlLayout& expected : kLayout) {
    SCOPED_TRACE(testing::Message() << "control " << expected.id << " \"" << expected.text << "\"");
    ASSERT_NE(child, nullptr);
    EXPECT_STRCASEEQ(ClassOf(child).c_str(), expected.className);
    EXPECT_EQ(GetDlgCtrlID(child), expected.id);
    EXPECT_EQ(calculator.WindowText(child), expected.text);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)), expected.style);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE)), expected.exStyle);
    // Each size is the difference of the converted corners.
    RECT r = RectInParent(child);
    EXPECT_EQ(r.left, UnitsToPixelsX(expected.x));
    EXPECT_EQ(r.top, UnitsToPixelsY(expected.y));
    EXPECT_EQ(r.right, UnitsToPixelsX(expected.x + expected.width));
    EXPECT_EQ(r.bottom, UnitsToPixelsY(expected.y + expected.height));
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, nullptr) << "more controls than expected";
  EXPECT_EQ(calculator.Control(105), nullptr);
}

TEST_F(CalculatorLook, InputsRedOnWhiteResultBlueOnWhite) {
  struct Field {
    int id;
    bool red, blue;  // text pixels expected
  };
  auto check = [&](const Field& field) {
    SCOPED_TRACE(testing::Message() << "field " << field.id);
    ColourCounts counts;
    // The first paint may still be on its way: an empty field not yet painted
    // has no red or blue either, so wait for its white background too.
    WaitUntil([&] {
      counts = CountClientColours(calculator.Control(field.id));
      return (counts.red > 0) == field.red && (counts.blue > 0) == field.blue &&
             counts.white > counts.total * 3 / 4;
    });
    ASSERT_GT(counts.total, 0);
    EXPECT_EQ(counts.red > 0, field.red) << counts.red << " red pixels";
    EXPECT_EQ(counts.blue > 0, field.blue) << counts.blue << " blue pixels";
    // White background, also for the read-only result field.
    EXPECT_GT(counts.white, counts.total * 3 / 4);
  };
  // The field that holds the focus shows its text selected, in the system's
  // highlight colours; it is checked once CALC has taken the focus.
  for (const Field& field : {Field{102, true, false}, Field{103, true, false},
                             Field{104, true, false}, Field{106, false, false}})
    if (calculator.Control(field.id) != calculator.Focus()) check(field);
  calculator.Click(107);
  for (const Field& field : {Field{102, true, false}, Field{103, true, false},
                             Field{104, true, false}, Field{106, false, true}})
    check(field);
}
}  // namespace
