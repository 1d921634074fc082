// Record bookkeeping on stand-in window handles, and the release of the
// graphics objects a record owns.
#include <gtest/gtest.h>
#include <windows.h>

#include "RecordRegistry.h"

namespace {

HWND Handle(uintptr_t n) { return reinterpret_cast<HWND>(0x70000000 + n); }

bool GdiObjectAlive(HGDIOBJ object) { return GetObjectType(object) != 0; }

// Removes whatever a test left in the registry.
class RecordRegistryTest : public testing::Test {
 protected:
  void TearDown() override {
    for (uintptr_t n = 1; n <= 16; ++n) DestroyRecord(Handle(n));
  }

  WindowRecord* Control(uintptr_t n, uintptr_t parent) {
    return CreateRecord(Handle(n), Handle(parent), kRecordDialogUnits | kRecordControl, 5);
  }

  static void Paint(WindowRecord* record, int32_t colour, HBRUSH brush) {
    record->backgroundColour = colour;
    record->backgroundBrush = brush;
  }
};

TEST_F(RecordRegistryTest, NewRecordIsZeroedWithUnsetColours) {
  WindowRecord* record = CreateRecord(Handle(1), Handle(2), 0x4001, 0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(FindRecord(Handle(1)), record);
  EXPECT_EQ(record->window, Handle(1));
  EXPECT_EQ(record->parent, Handle(2));
  EXPECT_EQ(record->flags, 0x4001u);
  EXPECT_EQ(record->backgroundColour, NotSet);
  EXPECT_EQ(record->textColour, NotSet);
  EXPECT_EQ(record->systemTextColour, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(record->systemFaceColour, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(record->backgroundBrush, nullptr);
  EXPECT_EQ(record->callback, nullptr);
  EXPECT_EQ(record->memoryDc, nullptr);
  EXPECT_EQ(record->image, nullptr);
  for (int32_t value : record->userValues) EXPECT_EQ(value, 0);
}

TEST_F(RecordRegistryTest, DuplicateWindowIsRefusedAndOriginalKept) {
  WindowRecord* original = CreateRecord(Handle(1), nullptr, 0x4001, 0);
  ASSERT_NE(original, nullptr);
  original->userValues[0] = 42;
  EXPECT_EQ(CreateRecord(Handle(1), Handle(9), 0x2002, 9), nullptr);
  EXPECT_EQ(FindRecord(Handle(1)), original);
  EXPECT_EQ(original->flags, 0x4001u);
  EXPECT_EQ(original->userValues[0], 42);
}

TEST_F(RecordRegistryTest, LookupsOfUnknownWindowsFindNothing) {
  EXPECT_EQ(FindRecord(Handle(3)), nullptr);
  EXPECT_EQ(FindChildRecord(Handle(3)), nullptr);
  EXPECT_EQ(FindBrushByColour(0x123456), nullptr);
  EXPECT_FALSE(DestroyRecord(Handle(3)));
}

TEST_F(RecordRegistryTest, ChildLookupFindsNewestControlOnly) {
  CreateRecord(Handle(1), nullptr, 0x4001, 0);
  CreateRecord(Handle(2), Handle(1), 0x4001, 0);  // a dialog owned by the dialog: no child
  EXPECT_EQ(FindChildRecord(Handle(1)), nullptr);
  Control(3, 1);
  Control(4, 1);
  EXPECT_EQ(FindChildRecord(Handle(1)), Handle(4));
}

TEST_F(RecordRegistryTest, BrushGoesWithItsLastHolder) {
  HBRUSH shared = CreateSolidBrush(RGB(255, 0, 0));
  CreateRecord(Handle(1), nullptr, 0x4001, 0);
  Paint(Control(2, 1), RGB(255, 0, 0), shared);
  Paint(Control(3, 1), RGB(255, 0, 0), shared);
  EXPECT_EQ(FindBrushByColour(RGB(255, 0, 0)), shared);
  ASSERT_TRUE(DestroyRecord(Handle(3)));
  EXPECT_TRUE(GdiObjectAlive(shared));
  ASSERT_TRUE(DestroyRecord(Handle(2)));
  EXPECT_FALSE(GdiObjectAlive(shared));
  EXPECT_EQ(FindBrushByColour(RGB(255, 0, 0)), nullptr);
}

TEST_F(RecordRegistryTest, SpecialColoursNeverDeleteABrush) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  for (int32_t colour : {SystemDefault, Transparent, NotSet}) {
    Paint(Control(2, 1), colour, brush);
    ASSERT_TRUE(DestroyRecord(Handle(2)));
    EXPECT_TRUE(GdiObjectAlive(brush)) << colour;
  }
  DeleteObject(brush);
}

// Dialog 1 has controls 2 (older) and 3 (newer); control 2 has control 4.
// Each control holds its own brush of one colour, so a brush survives exactly
// when another record of that colour was still there: 3, then 4, then 2 go.
TEST_F(RecordRegistryTest, ControlsGoNewestFirstAndDepthFirst) {
  const COLORREF red = RGB(255, 0, 0);
  HBRUSH brushOf2 = CreateSolidBrush(red), brushOf3 = CreateSolidBrush(red),
         brushOf4 = CreateSolidBrush(red);
  CreateRecord(Handle(1), nullptr, 0x4001, 0);
  Paint(Control(2, 1), red, brushOf2);
  Paint(Control(3, 1), red, brushOf3);
  Paint(Control(4, 2), red, brushOf4);
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_TRUE(GdiObjectAlive(brushOf3));   // went first: 2 and 4 still red
  EXPECT_TRUE(GdiObjectAlive(brushOf4));   // went before its parent 2
  EXPECT_FALSE(GdiObjectAlive(brushOf2));  // the last red record
  for (uintptr_t n = 1; n <= 4; ++n) EXPECT_EQ(FindRecord(Handle(n)), nullptr) << n;
  DeleteObject(brushOf3);
  DeleteObject(brushOf4);
}

HICON MakeIcon() {
  BYTE andMask[32 * 4] = {}, xorMask[32 * 4] = {};
  return CreateIcon(nullptr, 32, 32, 1, 1, andMask, xorMask);
}

bool IconAlive(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return true;
}

TEST_F(RecordRegistryTest, ImageIsReleasedAsItsFlagsSay) {
  HICON icon = MakeIcon();
  WindowRecord* record = CreateRecord(Handle(1), nullptr, kRecordControl | kRecordIcon, 10);
  record->image = icon;
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_FALSE(IconAlive(icon));

  HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
  record = CreateRecord(Handle(1), nullptr, kRecordControl | kRecordBitmap, 10);
  record->image = bitmap;
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_FALSE(GdiObjectAlive(bitmap));

  // Without either flag the image is not the record's to release.
  bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
  record = CreateRecord(Handle(1), nullptr, kRecordControl, 10);
  record->image = bitmap;
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_TRUE(GdiObjectAlive(bitmap));
  DeleteObject(bitmap);
}

TEST_F(RecordRegistryTest, TitleBarIconsAreReleased) {
  HICON big = MakeIcon(), small = MakeIcon();
  WindowRecord* record = CreateRecord(Handle(1), nullptr, 0x4001, 0);
  record->bigIcon = big;
  record->smallIcon = small;
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_FALSE(IconAlive(big));
  EXPECT_FALSE(IconAlive(small));
}

TEST_F(RecordRegistryTest, GraphicObjectsGoBackBeforeDeletion) {
  HDC memoryDc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(memoryDc, 8, 8);
  HFONT font = CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  WindowRecord* record = CreateRecord(Handle(1), nullptr, kRecordControl | 1, 14);
  record->memoryDc = memoryDc;
  record->initialBitmap = static_cast<HBITMAP>(SelectObject(memoryDc, picture));
  record->initialFont = static_cast<HFONT>(SelectObject(memoryDc, font));
  ASSERT_TRUE(DestroyRecord(Handle(1)));
  EXPECT_FALSE(GdiObjectAlive(picture));
  EXPECT_FALSE(GdiObjectAlive(font));
  EXPECT_FALSE(GdiObjectAlive(memoryDc));
}

}  // namespace
