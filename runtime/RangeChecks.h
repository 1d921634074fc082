// Integer range and index checks: a failure records its code (6 or 9) with
// flags 0xA0 in the innermost ProcFrame and returns; nothing unwinds.
#pragma once
#include <cstdint>

bool CheckUnsignedByte(int32_t value);        // 0..255
bool CheckWordToByte(int32_t value);          // bits 8..15 of the 16-bit value are zero
bool CheckNotNegative(int32_t value);         // >= 0
bool CheckSigned16(int32_t value);            // -32768..32767
bool CheckPositive16(int32_t value);          // 0..32767
bool CheckUnsigned16(int32_t value);          // 0..65535
// Returns index - lower; records 9 when index is outside lower..upper.
int32_t CheckIndexInBounds(int32_t index, int32_t lower, int32_t upper);
bool CheckArrayPresent(const void* descriptor);  // records 9 for an empty descriptor
