// Integer range and index checks.
#include "RangeChecks.h"

#include "ProcFrame.h"

namespace {
bool Require(bool passes, uint8_t code) {
  if (!passes) RecordCheckFailure(code);
  return passes;
}
}  // namespace

bool CheckUnsignedByte(int32_t value) { return Require(value >= 0 && value <= 255, 6); }
bool CheckWordToByte(int32_t value) { return Require((value & 0xFF00) == 0, 6); }
bool CheckNotNegative(int32_t value) { return Require(value >= 0, 6); }
bool CheckSigned16(int32_t value) { return Require(value >= -32768 && value <= 32767, 6); }
bool CheckPositive16(int32_t value) { return Require(value >= 0 && value <= 32767, 6); }
bool CheckUnsigned16(int32_t value) { return Require(value >= 0 && value <= 65535, 6); }

int32_t CheckIndexInBounds(int32_t index, int32_t lower, int32_t upper) {
  Require(index >= lower && index <= upper, 9);
  return static_cast<int32_t>(static_cast<uint32_t>(index) - static_cast<uint32_t>(lower));
}

bool CheckArrayPresent(const void* descriptor) { return Require(descriptor != nullptr, 9); }
