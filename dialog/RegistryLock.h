// The registry's spin lock: taken around each walk or change of the record
// list, never across a platform call (a callback may re-enter the toolkit).
#pragma once
#include "RuntimeState.h"

// Spins without pause until the exchange takes out 0.
inline void AcquireRegistryLock() {
  while (InterlockedExchange(&RuntimeState.registryLock, -1) != 0) {
  }
}

inline void ReleaseRegistryLock() { InterlockedExchange(&RuntimeState.registryLock, 0); }
