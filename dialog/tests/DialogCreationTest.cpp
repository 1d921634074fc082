// Dialogs created from the in-memory template, checked against what the
// dialog manager really made of them.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "DialogTemplate.h"
#include "RecordRegistry.h"
#include "RoundedQuotient.h"
#include "RuntimeState.h"

namespace {

RECT WindowRectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

RECT WorkArea() {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

std::wstring WideTitle(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

using DialogStyleTest = DialogFixture;

TEST_F(DialogStyleTest, StyleIsAlwaysHiddenWithFont) {
  struct Case {
    uint32_t given;
    int32_t x;
    uint32_t expected;
  } cases[] = {
      {0, 100, 0x80C000D4},                                // the default
      {WS_VISIBLE | WS_POPUP, 100, WS_POPUP | 0x54},       // visible bit dropped
      {0x80C000D4 | DS_SYSMODAL, 100, 0x80C000D4},         // never system-modal
      {0, -1, 0x80C000D4 | DS_CENTER},                     // -1 asks for centring
  };
  for (const Case& c : cases) {
    HWND dialog = MakeDialog(DialogUnits, c.x, 50, 110, 100, c.given);
    ASSERT_NE(dialog, nullptr);
    // The platform adds WS_CLIPSIBLINGS to every top-level window.
    uint32_t style = static_cast<uint32_t>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & ~WS_CLIPSIBLINGS, c.expected) << std::hex << c.given;
    EXPECT_FALSE(IsWindowVisible(dialog));
  }
}

TEST_F(DialogStyleTest, RecordKeepsModeGivenStyleShowCommandAndFont) {
  struct Case {
    int32_t mode;
    uint32_t given;
    uint32_t flags;
    int32_t showCommand;
  } cases[] = {
      {DialogUnits, 0, 0x4001, SW_SHOW},
      {Pixels, WS_MAXIMIZE | WS_POPUP | WS_CAPTION, 0x4002, SW_MAXIMIZE},
      {3, WS_MINIMIZE | WS_POPUP | WS_CAPTION, 0x4002, SW_MINIMIZE},  // bit 2 selects pixels
      {DialogUnits, WS_MAXIMIZE | WS_MINIMIZE | WS_POPUP, 0x4001, SW_MAXIMIZE},
  };
  for (const Case& c : cases) {
    HWND dialog = MakeDialog(c.mode, 10, 10, 110, 100, c.given);
    ASSERT_NE(dialog, nullptr);
    const WindowRecord* record = FindRecord(dialog);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->flags, c.flags);
    EXPECT_EQ(record->givenStyle, c.given);
    EXPECT_EQ(record->showCommand, c.showCommand);
    EXPECT_EQ(record->controlType, 0);
    EXPECT_EQ(record->callback, nullptr);
    EXPECT_EQ(record->font, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    EXPECT_NE(record->font, nullptr);
  }
}

TEST_F(DialogStyleTest, TitleBytesAreWidenedAndCut) {
  struct Case {
    std::string title;
    std::wstring shown;
  } cases[] = {
      {"", L" "},
      {"TERRAX Zazedi Zeraz", L"TERRAX Zazedi Zeraz"},
      {"Caf\xE9", L"Caf\u00E9"},  // no code-page conversion
      {std::string(300, 'x'), std::wstring(256, L'x')},
  };
  for (const Case& c : cases) {
    HWND dialog = MakeDialog(DialogUnits, 10, 10, 110, 100, 0, c.title);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WideTitle(dialog), c.shown);
  }
}

TEST_F(DialogStyleTest, FontDefaultsTakeLowByteAndCutFace) {
  SetDialogFont(266, View(std::string(40, 'f')));
  const DialogDefaults& defaults = CurrentThreadState()->dialogDefaults;
  EXPECT_EQ(defaults.pointSize, 10u);
  EXPECT_EQ(std::string(defaults.faceName), std::string(31, 'f'));
  // A face of 40 characters still makes a dialog, in some face.
  EXPECT_NE(MakeDialog(), nullptr);
}

TEST(DialogTemplateTest, LayoutIsTheStandardTemplate) {
  DialogDefaults defaults{"tahoma", 10};
  DialogTemplateBuffer buffer;
  BuildDialogTemplate(buffer, 0x80C000D4, 0x200, 100, -1, 0x12345, 100, View("A\xE9"), defaults);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.words) % 4, 0u);
  const std::vector<WORD> expected = {
      0x00D4, 0x80C0, 0x0200, 0, 0,               // style, extended style, no items
      100, 0xFFFF, 0x2345, 100,                   // x, y, cx, cy: low 16 bits
      0, 0,                                       // no menu, the dialog class
      'A', 0xE9, 0,                               // title, widened byte by byte
      10, 't', 'a', 'h', 'o', 'm', 'a', 0};       // point size, face
  EXPECT_EQ(std::vector<WORD>(buffer.words, buffer.words + expected.size()), expected);
}

using DialogPlacementTest = DialogFixture;

TEST_F(DialogPlacementTest, PixelModeSizeIsTheClientSize) {
  HWND dialog = MakeDialog(Pixels, 30, 40, 200, 100);
  ASSERT_NE(dialog, nullptr);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  RECT outer = WindowRectOf(dialog);
  EXPECT_EQ(outer.left, 30);
  EXPECT_EQ(outer.top, 40);
}

TEST_F(DialogPlacementTest, MinusOneCentresBothWaysInEitherMode) {
  RECT work = WorkArea();
  for (int32_t mode : {DialogUnits, Pixels}) {
    HWND dialog = MakeDialog(mode, -1, 50, 200, 100);
    ASSERT_NE(dialog, nullptr);
    RECT outer = WindowRectOf(dialog);
    int32_t width = outer.right - outer.left, height = outer.bottom - outer.top;
    int32_t x = work.left + work.right - width, y = work.top + work.bottom - height;
    // Pixel mode halves toward minus infinity exactly; the dialog manager may round its own way.
    int32_t slack = mode == Pixels ? 0 : 1;
    EXPECT_NEAR(outer.left, x >> 1, slack) << mode;
    EXPECT_NEAR(outer.top, y >> 1, slack) << mode;
  }
}

TEST_F(DialogPlacementTest, KeepPositionStillSetsClientSize) {
  HWND dialog = MakeDialog(Pixels, 0x8000, 0x8000, 150, 80);
  ASSERT_NE(dialog, nullptr);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, 80);
}

TEST_F(DialogPlacementTest, RefusedCreationRegistersNothing) {
  HWND bogusParent = reinterpret_cast<HWND>(0x7FFF0000);
  HWND dialog = NewDialog(DialogUnits, bogusParent, View("x"), 0, 0, 10, 10, 0, 0);
  EXPECT_EQ(dialog, nullptr);
  EXPECT_EQ(FindChildRecord(bogusParent), nullptr);
  EXPECT_EQ(FindRecord(nullptr), nullptr);
}

using DialogUnitsTest = DialogFixture;

TEST_F(DialogUnitsTest, TahomaTenHasBaseUnitsSevenBySixteen) {
  HWND dialog = MakeDialog();
  ASSERT_NE(dialog, nullptr);
  int32_t w = 4, h = 8;
  UnitsToPixels(dialog, w, h);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 16);
}

TEST_F(DialogUnitsTest, ConversionsBothWays) {
  HWND dialog = MakeDialog();
  ASSERT_NE(dialog, nullptr);
  // 1024 units are 1792 x 2048 pixels at base units 7 x 16.
  struct Case {
    int32_t w, h, unitsW, unitsH;
  } toUnits[] = {
      {7, 16, 4, 8}, {8, 17, 5, 9}, {0, 0, 0, 0}, {-1, -1, -1, -1}, {700, 200, 400, 100},
  };
  for (const Case& c : toUnits) {
    int32_t w = c.w, h = c.h;
    PixelsToUnits(dialog, w, h);
    EXPECT_EQ(w, c.unitsW) << c.w;
    EXPECT_EQ(h, c.unitsH) << c.h;
  }
  int32_t w = 110, h = 100;
  UnitsToPixels(dialog, w, h);
  EXPECT_EQ(w, 193);  // 110 * 7 / 4 = 192.5, the dialog manager rounds
  EXPECT_EQ(h, 200);
}

TEST_F(DialogUnitsTest, WindowWithoutUnitsGivesZero) {
  for (HWND window : {HWND{}, GetDesktopWindow()}) {
    int32_t w = 5, h = 6;
    UnitsToPixels(window, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    w = 5, h = 6;
    PixelsToUnits(window, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
  }
}

TEST(RoundedQuotientTest, RoundsHalvesUpAndNegativeRemaindersDown) {
  struct Case {
    int64_t a, m, q;
  } cases[] = {
      {10, 4, 3},   // 2.5: 2r + 1 = 5 > 4
      {9, 4, 2},    // 2.25
      {11, 4, 3},   // 2.75
      {8, 4, 2},    // exact
      {7, 7, 1},
      {3, 7, 0},    // 0.43: 2r + 1 = 7, not above 7
      {4, 7, 1},
      {-1, 7, -1},  // any negative remainder steps down
      {-6, 7, -1},
      {-7, 7, -1},  // exact negatives stay
      {0, 7, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundedQuotient(c.a, c.m), c.q) << c.a << "/" << c.m;
}

}  // namespace
