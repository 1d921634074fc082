// The variables that the runtime releases at shutdown, by kind.
#pragma once
#include <windows.h>
#include <unknwn.h>

#include <cstdint>

#include "DynString.h"

enum class ReleaseKind : uint8_t { InterfaceReference, Text, Variant };

// One variable to release. Entries refer to their variables directly; a list
// ends with a default entry (no slot).
//   const ReleaseEntry Globals[] = {ResultText, {}};
struct ReleaseEntry {
  ReleaseKind kind = ReleaseKind::Text;
  void* slot = nullptr;

  constexpr ReleaseEntry() = default;
  constexpr ReleaseEntry(DynString& text) : kind(ReleaseKind::Text), slot(&text) {}
  constexpr ReleaseEntry(IUnknown*& reference)
      : kind(ReleaseKind::InterfaceReference), slot(&reference) {}
  constexpr ReleaseEntry(VARIANT& variant) : kind(ReleaseKind::Variant), slot(&variant) {}
};

// Releases every variable of `list` in order; a null list releases nothing.
// An interface reference that is not null gets one Release; a variant is
// cleared. A text is freed and its variable left empty, so the variable's own
// destructor, should it still run, finds nothing to free a second time.
void ReleaseVariables(const ReleaseEntry* list);
