// Error state: each activation of an application procedure owns a ProcFrame,
// and failing runtime operations record a code in the innermost one.
#pragma once
#include <cstdint>

// Error flag bits.
constexpr uint8_t kErrorPending = 0x80;
constexpr uint8_t kErrorHandlerEntered = 0x40;
constexpr uint8_t kRaisedFlags = 0xB0;   // pending, plus bits 5 and 4
constexpr uint8_t kCheckFlags = 0xA0;    // pending, plus bit 5

// Zeroed on entry, discarded on return. Constructing one makes it the
// innermost frame of this thread; destroying it restores the outer one.
// (The temporary texts of a statement are C++ temporaries, freed at the end
// of the full expression, so the frame holds no text stack of its own.)
class ProcFrame {
 public:
  ProcFrame();
  ~ProcFrame();
  ProcFrame(const ProcFrame&) = delete;
  ProcFrame& operator=(const ProcFrame&) = delete;

  uint8_t errorCode = 0;
  uint8_t errorFlags = 0;
  bool hasErrorHandler = false;  // set by a procedure that has a handler
  int32_t result = 0;

 private:
  ProcFrame* outer_;
};

// The innermost frame of the calling thread, or null outside any procedure.
ProcFrame* InnermostFrame();

// Each acts on the innermost frame; without one they do nothing (and read 0).
void RaiseError(uint8_t code);       // 0 is recorded as 51; flags 0xB0
void RaiseErrorNumber(int32_t n);    // n in 1..255, otherwise 5
uint8_t ErrorCode();
uint8_t TakeErrorCode();             // returns the code, then clears code and flags
void ClearError();
void SetErrorCode(uint8_t code);     // flags stay as they are
// Returns true when the caller must continue at its error handler:
//   if (CheckErrorTrap()) goto handler;
// A pending error without a handler stays recorded and the caller goes on.
bool CheckErrorTrap();

// Used by the range and index checks: records `code` with flags 0xA0.
void RecordCheckFailure(uint8_t code);
