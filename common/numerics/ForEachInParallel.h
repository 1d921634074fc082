// Independent pieces of work on all cores, each writing only its own results,
// so the results do not depend on the number of threads.
#pragma once

#include "MapInOrder.h"

// work(i) for i = 0 .. count - 1, several at once.
template <typename Work>
void ForEachInParallel(int count, Work work) {
  int next = 0;
  MapInOrder<int>(
      [&](int& item) {
        if (next == count) return false;
        item = next++;
        return true;
      },
      [&](int& item) {
        work(item);
        return 0;
      },
      [](int) {}, 0, 64);
}
