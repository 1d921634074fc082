// Controls added to a toolkit dialog by kind number.
#include "ControlCreation.h"

#include "ControlClassTable.h"
#include "GraphicControl.h"
#include "ImageResource.h"
#include "PlatformText.h"
#include "RecordRegistry.h"
#include "RuntimeState.h"
#include "WrappingAdd.h"

namespace {
struct PixelRect {
  int32_t x, y, width, height;
};

// In dialog units each size is the difference of the converted corners, so
// controls that meet in units meet in pixels.
PixelRect ToPixels(HWND dialog, uint32_t unitFlags, int32_t x, int32_t y, int32_t width,
                   int32_t height) {
  RECT rect{x, y, WrappingAdd(x, width), WrappingAdd(y, height)};
  if (unitFlags & kRecordDialogUnits) MapDialogRect(dialog, &rect);
  return PixelRect{rect.left, rect.top, WrappingAdd(rect.right, -rect.left),
                   WrappingAdd(rect.bottom, -rect.top)};
}

// A name that is no bitmap is taken for an icon, and the style says so.
uint32_t ImageKindFlag(int32_t type, TextView name, uint32_t& style) {
  if (HasBitmapResource(name)) return kRecordBitmap;
  style = IsImageButton(type) ? (style & ~BS_BITMAP) | BS_ICON : (style & ~0x0Eu) | SS_ICON;
  return kRecordIcon;
}

void AddItems(HWND control, int32_t type, const ControlItems& items) {
  UINT message = type == ComboBox ? CB_ADDSTRING : LB_ADDSTRING;
  for (uint32_t i = 0; i < items.count && items.texts[i].length != 0; ++i) {
    SendMessageA(control, message, 0, reinterpret_cast<LPARAM>(PlatformText(items.texts[i]).Get()));
  }
}

void MakeDefaultIfAsked(HWND dialog, int32_t id, uint32_t style) {
  if (style & BS_DEFPUSHBUTTON) SendMessageA(dialog, DM_SETDEFID, static_cast<WPARAM>(id), 0);
}

}  // namespace

HWND AddControl(int32_t type, TextView className, HWND dialog, int32_t id, TextView text,
                const ControlItems* items, int32_t x, int32_t y, int32_t width, int32_t height,
                uint32_t style, uint32_t exStyle, ControlCallback callback) {
  if (type < 0 || type >= kControlTypeCount) return nullptr;
  // Only a toolkit dialog takes controls; they get its font and its units.
  const WindowRecord* dialogRecord = FindRecord(dialog);
  if (!dialogRecord) return nullptr;
  HFONT font = dialogRecord->font;
  uint32_t flags = (dialogRecord->flags & (kRecordDialogUnits | kRecordPixels)) | kRecordControl;
  PixelRect pixels = ToPixels(dialog, flags, x, y, width, height);
  // A kind number brings its class and style rules; kind 0 the class the caller names.
  PlatformText classText(className);
  const char* windowClass = classText.Get();
  if (type != NamedClassControl) {
    style = ControlStyle(type, style, pixels.width, pixels.height, exStyle);
    windowClass = ControlClassTable[type].className;
  }
  // Whether an image is a bitmap or an icon changes the style, so it is decided first.
  if (IsImageControl(type)) flags |= ImageKindFlag(type, text, style);
  HWND control = CreateWindowExA(exStyle, windowClass,
                                 IsImageControl(type) ? nullptr : PlatformText(text).Get(), style,
                                 pixels.x, pixels.y, pixels.width, pixels.height, dialog,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                 RuntimeState.moduleHandle, nullptr);
  if (!control) return nullptr;
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Without a record the control stays, without callback, colours or owned images.
  WindowRecord* record = CreateRecord(control, dialog, flags, type);
  if (record) record->callback = callback;
  if (items) AddItems(control, type, *items);
  if (type == PushButton || IsImageButton(type)) MakeDefaultIfAsked(dialog, id, style);
  if (record && IsImageControl(type)) {
    ShowImageOfType(control, *record, type, text, pixels.width, pixels.height);
  }
  if (record && type == GraphicControl) PrepareGraphicControl(control, *record, width, height);
  return control;
}
