// Off-screen picture, drawing font and scale of a graphic control.
#include "GraphicControl.h"

#include "RecordRegistry.h"
#include "WrappingAdd.h"

namespace {
constexpr int kDrawingFontPoints = 8;

// A picture the size of the client area, filled with the button face colour.
void CreatePicture(HWND control, WindowRecord& record) {
  HDC controlDc = GetDC(control);
  if (!controlDc) return;
  RECT client{};
  GetClientRect(control, &client);
  record.widthPixels = client.right;
  record.heightPixels = client.bottom;
  record.memoryDc = CreateCompatibleDC(controlDc);
  if (record.memoryDc) {
    HBITMAP picture = CreateCompatibleBitmap(controlDc, client.right, client.bottom);
    if (picture) {
      record.initialBitmap = static_cast<HBITMAP>(SelectObject(record.memoryDc, picture));
      if (!record.initialBitmap) DeleteObject(picture);
    }
    FillRect(record.memoryDc, &client, GetSysColorBrush(COLOR_BTNFACE));
  }
  ReleaseDC(control, controlDc);
}

void SelectDrawingFont(WindowRecord& record) {
  LOGFONTA font{};
  font.lfHeight = -(GetDeviceCaps(record.memoryDc, LOGPIXELSY) * kDrawingFontPoints / 72);
  font.lfWeight = FW_NORMAL;
  lstrcpynA(font.lfFaceName, "MS Sans Serif", LF_FACESIZE);
  HFONT drawingFont = CreateFontIndirectA(&font);
  if (drawingFont) {
    record.initialFont = static_cast<HFONT>(SelectObject(record.memoryDc, drawingFont));
  }
  if (!record.initialFont) {
    if (drawingFont) DeleteObject(drawingFont);
    return;
  }
  TEXTMETRICA metrics{};
  GetTextMetricsA(record.memoryDc, &metrics);
  record.averageCharWidth = metrics.tmAveCharWidth;
  record.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  SetTextAlign(record.memoryDc, TA_UPDATECP);
}
}  // namespace

void PrepareGraphicControl(HWND control, WindowRecord& record, int32_t width, int32_t height) {
  CreatePicture(control, record);
  if (record.memoryDc) {
    SelectDrawingFont(record);
    SetTextColor(record.memoryDc, record.systemTextColour);
    SetBkColor(record.memoryDc, record.systemFaceColour);
    SetBkMode(record.memoryDc, OPAQUE);
  }
  if (record.flags & kRecordDialogUnits) {
    record.scaleX = static_cast<float>(record.widthPixels) /
                    static_cast<float>(WrappingAdd(width, 1));
    record.scaleY = static_cast<float>(record.heightPixels) /
                    static_cast<float>(WrappingAdd(height, 1));
  }
}
