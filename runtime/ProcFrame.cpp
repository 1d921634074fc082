// The per-activation error state.
#include "ProcFrame.h"

#include "FrameSlot.h"

namespace {
void Record(uint8_t code, uint8_t flags) {
  if (ProcFrame* frame = LoadInnermostFrame()) {
    frame->errorCode = code;
    frame->errorFlags = flags;
  }
}
}  // namespace

ProcFrame::ProcFrame() : outer_(LoadInnermostFrame()) { StoreInnermostFrame(this); }
ProcFrame::~ProcFrame() { StoreInnermostFrame(outer_); }

ProcFrame* InnermostFrame() { return LoadInnermostFrame(); }

void RaiseError(uint8_t code) { Record(code == 0 ? 51 : code, kRaisedFlags); }

void RaiseErrorNumber(int32_t n) { RaiseError(n >= 1 && n <= 255 ? static_cast<uint8_t>(n) : 5); }

uint8_t ErrorCode() {
  ProcFrame* frame = InnermostFrame();
  return frame ? frame->errorCode : 0;
}

uint8_t TakeErrorCode() {
  uint8_t code = ErrorCode();
  ClearError();
  return code;
}

void ClearError() {
  if (ProcFrame* frame = InnermostFrame()) frame->errorCode = frame->errorFlags = 0;
}

void SetErrorCode(uint8_t code) {
  if (ProcFrame* frame = InnermostFrame()) frame->errorCode = code;
}

bool CheckErrorTrap() {
  ProcFrame* frame = InnermostFrame();
  if (!frame || !(frame->errorFlags & kErrorPending)) return false;
  frame->errorFlags &= ~kErrorPending;
  if (!frame->hasErrorHandler) return false;
  frame->errorFlags |= kErrorHandlerEntered;
  return true;
}

void RecordCheckFailure(uint8_t code) { Record(code, kCheckFlags); }
