// Dialog style rules and the DLGTEMPLATE layout.
#include "DialogTemplate.h"

#include "RuntimeState.h"

namespace {
constexpr uint32_t kDefaultDialogStyle = 0x80C000D4;  // popup, caption, modal frame, font, 3-D
constexpr uint32_t kAlwaysOnStyle = 0x54;             // DS_SETFONT | DS_NOFAILCREATE | DS_3DLOOK
constexpr uint32_t kAlwaysOffStyle = 0x10000002;      // WS_VISIBLE | DS_SYSMODAL

// Widens bytes to 16-bit characters of the same value (no code page) and
// terminates them; returns the next free word.
WORD* WidenBytes(WORD* out, const char* bytes, uint32_t length) {
  for (uint32_t i = 0; i < length; ++i) *out++ = static_cast<unsigned char>(bytes[i]);
  *out++ = 0;
  return out;
}

uint32_t FaceLength(const DialogDefaults& defaults) {
  uint32_t n = 0;
  while (n < sizeof defaults.faceName - 1 && defaults.faceName[n]) ++n;
  return n;
}
}  // namespace

uint32_t FinalDialogStyle(uint32_t style, int32_t x, int32_t y) {
  uint32_t finalStyle = style ? style : kDefaultDialogStyle;
  finalStyle = (finalStyle | kAlwaysOnStyle) & ~kAlwaysOffStyle;
  if (x == -1 || y == -1) finalStyle |= DS_CENTER;
  return finalStyle;
}

void BuildDialogTemplate(DialogTemplateBuffer& buffer, uint32_t finalStyle, uint32_t exStyle,
                         int32_t x, int32_t y, int32_t width, int32_t height, TextView title,
                         const DialogDefaults& defaults) {
  auto* header = reinterpret_cast<DLGTEMPLATE*>(buffer.words);
  header->style = finalStyle;
  header->dwExtendedStyle = exStyle;
  header->cdit = 0;
  header->x = static_cast<short>(x);
  header->y = static_cast<short>(y);
  header->cx = static_cast<short>(width);
  header->cy = static_cast<short>(height);
  WORD* out = buffer.words + sizeof(DLGTEMPLATE) / 2;
  *out++ = 0;  // no menu
  *out++ = 0;  // the platform's dialog class
  uint32_t titleLength = title.length < kTemplateTitleLimit ? title.length : kTemplateTitleLimit;
  out = titleLength ? WidenBytes(out, title.bytes, titleLength) : WidenBytes(out, " ", 1);
  *out++ = static_cast<WORD>(defaults.pointSize);
  WidenBytes(out, defaults.faceName, FaceLength(defaults));
}
