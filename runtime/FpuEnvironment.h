// The x87 floating-point environment: the process control word and the
// whole-state save and restore around platform calls that may re-enter us.
// All x87 assembly of the system lives here.
#pragma once
#include <cstdint>

// Every exception masked, 64-bit significand, round to nearest even, affine infinity.
constexpr uint16_t kProcessFpuControl = 0x133F;
// What FNINIT loads; masks, rounds and keeps precision exactly as 0x133F does.
constexpr uint16_t kInitialFpuControl = 0x037F;

inline void LoadFpuControl(uint16_t controlWord) {
  asm volatile("fldcw %0" : : "m"(controlWord));
}

inline uint16_t ReadFpuControl() {
  uint16_t controlWord;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

inline uint16_t ReadFpuStatus() {
  uint16_t statusWord;
  asm volatile("fnstsw %0" : "=m"(statusWord));
  return statusWord;
}

// Loads 0x133F: at start-up, and again after a call into a foreign function
// that may have left another control word behind.
inline void RestoreFpuControl() { LoadFpuControl(kProcessFpuControl); }

// x rounded to a 64-bit integer by the control word's rounding mode (to
// nearest, ties to even, under the process word). Out of range: the integer
// indefinite 0x8000000000000000.
//   RoundToInt64(2.5) -> 2;  RoundToInt64(3.5) -> 4
inline int64_t RoundToInt64(long double x) {
  int64_t rounded;
  asm("fistpll %0" : "=m"(rounded) : "t"(x) : "st");
  return rounded;
}

// Room for the 108-byte protected-mode FNSAVE image.
struct FpuSaveArea {
  alignas(16) unsigned char image[128];
};

// Stores control, status and tag words, the instruction and operand pointers
// and all eight registers, then leaves the unit initialised (FNSAVE does both).
inline void SaveFpuState(FpuSaveArea& area) {
  asm volatile("fnsave %0" : "=m"(area.image) : : "memory");
}

inline void RestoreFpuState(const FpuSaveArea& area) {
  asm volatile("frstor %0" : : "m"(area.image) : "memory");
}

// Strictly nested save and restore around one scope, on the caller's stack.
class FpuStateBracket {
 public:
  FpuStateBracket() { SaveFpuState(area_); }
  ~FpuStateBracket() { RestoreFpuState(area_); }
  FpuStateBracket(const FpuStateBracket&) = delete;
  FpuStateBracket& operator=(const FpuStateBracket&) = delete;

 private:
  FpuSaveArea area_;
};
