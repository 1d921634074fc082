// Work on a stream of items on several threads, the results handed on in the
// order the items came, with a bounded number in flight.
#pragma once
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

// The threads to use for `requested` (0: one per core, at least one).
inline unsigned WorkerThreads(unsigned requested) {
  return requested > 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
}

// Starts a thread running `body`; throws std::system_error (or
// std::bad_alloc) where the system grants no more threads.
using ThreadStarter = std::thread (*)(std::function<void()> body);
inline std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

// Starts up to `count` threads running `body` with `start`, as many as the
// system grants: none when it grants none.
inline std::vector<std::thread> StartThreads(unsigned count, const std::function<void()>& body,
                                             ThreadStarter start) {
  std::vector<std::thread> threads;
  threads.reserve(count);
  try {
    while (threads.size() < count) threads.push_back(start(body));
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  return threads;
}

// Reads items with next(item) until it returns false, turns each into a
// result with work(item) on `threads` threads (0: one per core), and hands
// the results to take(result) on the calling thread in the order the items
// were read. Where the system grants fewer threads than asked for, the work
// runs on those it grants, and where it grants none, on the calling thread
// alone, one item at a time; `start` starts each thread. Besides the one being taken, no more than
// `window` items are ever read and not yet taken, so memory does not grow with their number. next
// runs on the worker threads, never two at once; work runs concurrently on distinct items; take
// runs while the workers go on. An exception from work or take (running out of memory, say) stops
// the reading, and once every thread has finished, MapInOrder throws it on.
//   items 1, 2, 3, work x -> 10 x, 2 threads: take(10), take(20), take(30)
template <typename Item, typename Next, typename Work, typename Take>
void MapInOrder(Next next, Work work, Take take, unsigned threads, std::size_t window,
                ThreadStarter start = StartThread) {
  using Result = std::invoke_result_t<Work&, Item&>;
  struct Slot {
    Item item;
    std::optional<Result> result;
  };
  window = std::max<std::size_t>(window, 1);
  std::vector<Slot> slots(window);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t read = 0, taken = 0;
  bool ended = false;
  std::exception_ptr failure;
  auto fail = [&](std::exception_ptr thrown) {  // with the mutex held
    if (!failure) failure = thrown;
    ended = true;
    changed.notify_all();
  };

  auto serve = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return ended || read < taken + window; });
      if (ended) return;
      Slot& slot = slots[read % window];
      if (!next(slot.item)) {
        ended = true;
        changed.notify_all();
        return;
      }
      ++read;
      // The slot stays this worker's until its result is taken.
      lock.unlock();
      try {
        Result result = work(slot.item);
        lock.lock();
        slot.result.emplace(std::move(result));
        changed.notify_all();
      } catch (...) {
        if (!lock.owns_lock()) lock.lock();
        fail(std::current_exception());
        return;
      }
    }
  };
  std::vector<std::thread> workers = StartThreads(WorkerThreads(threads), serve, start);
  if (workers.empty()) {
    Item item;
    while (next(item)) take(work(item));
    return;
  }

  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    Slot& slot = slots[taken % window];
    changed.wait(lock,
                 [&] { return slot.result.has_value() || failure || (ended && taken == read); });
    if (!slot.result || failure) break;
    Result result = std::move(*slot.result);
    slot.result.reset();
    ++taken;
    changed.notify_all();
    lock.unlock();
    try {
      take(std::move(result));
    } catch (...) {
      lock.lock();
      fail(std::current_exception());
      break;
    }
    lock.lock();
  }
  lock.unlock();
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}
