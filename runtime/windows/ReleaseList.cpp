// Releasing the variables of a release list.
#include "ReleaseList.h"

#include <oleauto.h>

namespace {
void ReleaseVariable(const ReleaseEntry& entry) {
  switch (entry.kind) {
    case ReleaseKind::InterfaceReference:
      if (IUnknown* reference = *static_cast<IUnknown**>(entry.slot)) reference->Release();
      break;
    case ReleaseKind::Text:
      // A DynString never holds a borrowed text, and an empty one frees nothing.
      *static_cast<DynString*>(entry.slot) = DynString();
      break;
    case ReleaseKind::Variant:
      VariantClear(static_cast<VARIANT*>(entry.slot));
      break;
  }
}
}  // namespace

void ReleaseVariables(const ReleaseEntry* list) {
  if (!list) return;
  for (; list->slot; ++list) ReleaseVariable(*list);
}
