// The in-memory dialog template from which every toolkit dialog is created.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"

struct DialogDefaults;

constexpr uint32_t kTemplateTitleLimit = 256;  // longer titles are cut

// Header, menu, class, 256 title characters and their terminator, point size,
// 31 face characters and their terminator, as 16-bit words.
constexpr size_t kTemplateWords = sizeof(DLGTEMPLATE) / 2 + 2 + kTemplateTitleLimit + 1 + 1 + 32;

// The platform wants the template on a DWORD boundary.
struct DialogTemplateBuffer {
  alignas(4) WORD words[kTemplateWords];
};

// The style a dialog is created with: always hidden, never system-modal, with a font.
//   FinalDialogStyle(0, 100, 50)                      -> 0x80C000D4
//   FinalDialogStyle(WS_VISIBLE | WS_POPUP, 100, 50)  -> 0x80000054
//   FinalDialogStyle(0, -1, 50)                       -> 0x80C008D4 (DS_CENTER)
uint32_t FinalDialogStyle(uint32_t style, int32_t x, int32_t y);

// Fills `buffer` with a DLGTEMPLATE of no items; each byte of title and face
// becomes a 16-bit character of the same value, an empty title one space.
//   title "Caf\xE9" -> L"Caf\u00E9"
void BuildDialogTemplate(DialogTemplateBuffer& buffer, uint32_t finalStyle, uint32_t exStyle,
                         int32_t x, int32_t y, int32_t width, int32_t height, TextView title,
                         const DialogDefaults& defaults);
