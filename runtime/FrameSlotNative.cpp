// The innermost-frame slot as a C++ thread_local.
#include "FrameSlot.h"

namespace {
thread_local ProcFrame* innermostFrame = nullptr;
}  // namespace

ProcFrame* LoadInnermostFrame() { return innermostFrame; }
void StoreInnermostFrame(ProcFrame* frame) { innermostFrame = frame; }
