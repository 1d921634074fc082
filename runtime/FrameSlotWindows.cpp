// The innermost-frame slot in a TLS index, taken on first use.
#include "FrameSlot.h"

#include <windows.h>

namespace {
volatile LONG frameSlot = static_cast<LONG>(TLS_OUT_OF_INDEXES);

// The first thread to need the slot allocates it; a thread that loses the
// race gives its own index back. Without an index the frames go unrecorded
// and errors are dropped, as outside any procedure.
DWORD FrameSlotIndex() {
  DWORD slot = static_cast<DWORD>(frameSlot);
  if (slot != TLS_OUT_OF_INDEXES) return slot;
  DWORD mine = TlsAlloc();
  LONG previous = InterlockedCompareExchange(&frameSlot, static_cast<LONG>(mine),
                                             static_cast<LONG>(TLS_OUT_OF_INDEXES));
  if (previous == static_cast<LONG>(TLS_OUT_OF_INDEXES)) return mine;
  if (mine != TLS_OUT_OF_INDEXES) TlsFree(mine);
  return static_cast<DWORD>(previous);
}
}  // namespace

ProcFrame* LoadInnermostFrame() {
  DWORD slot = FrameSlotIndex();
  return slot == TLS_OUT_OF_INDEXES ? nullptr : static_cast<ProcFrame*>(TlsGetValue(slot));
}

void StoreInnermostFrame(ProcFrame* frame) {
  DWORD slot = FrameSlotIndex();
  if (slot != TLS_OUT_OF_INDEXES) TlsSetValue(slot, frame);
}
