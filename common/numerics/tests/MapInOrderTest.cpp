// Work on many threads, results in input order, a bounded number in flight.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "MapInOrder.h"

namespace {

struct MappedNumbers {
  std::vector<int> taken;
  std::size_t mostInFlight = 0;
  bool workedElsewhere = false;  // some work ran on a thread other than the caller's
};

// A system that grants `threadsLeft` more threads, then refuses as one out
// of threads does; counts the threads it started.
int threadsLeft = 0;
int threadsStarted = 0;
std::thread StartWhileThreadsLeft(std::function<void()> body) {
  if (threadsLeft == 0)
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  --threadsLeft;
  ++threadsStarted;
  return std::thread(std::move(body));
}

// Items 0 .. count-1; item i's work spins for a while that varies with i so
// that results finish out of order.
MappedNumbers MapNumbers(int count, unsigned threads, std::size_t window,
                         ThreadStarter start = StartThread) {
  MappedNumbers run;
  const std::thread::id caller = std::this_thread::get_id();
  int nextItem = 0;
  std::atomic<std::size_t> inFlight{0};
  MapInOrder<int>(
      [&](int& item) {
        if (nextItem == count) return false;
        item = nextItem++;
        run.mostInFlight = std::max(run.mostInFlight, ++inFlight);
        return true;
      },
      [&](int& item) {
        if (std::this_thread::get_id() != caller) run.workedElsewhere = true;
        volatile int spin = 0;
        for (int i = 0; i < (item * 7919) % 20000; ++i) spin = spin + 1;
        return std::to_string(item);
      },
      [&](std::string&& result) {
        --inFlight;
        run.taken.push_back(std::stoi(result));
      },
      threads, window, start);
  return run;
}

TEST(MapInOrder, HandsOnResultsInInputOrder) {
  const struct {
    int items;
    unsigned threads;
    std::size_t window;
  } cases[] = {
      {0, 2, 4},    {1, 1, 1},    {100, 1, 1}, {100, 1, 8},
      {1000, 4, 8}, {1000, 8, 3}, {37, 0, 16}, {5, 16, 64},
  };
  for (const auto& c : cases) {
    const MappedNumbers run = MapNumbers(c.items, c.threads, c.window);
    ASSERT_EQ(run.taken.size(), static_cast<std::size_t>(c.items)) << c.threads << " threads";
    for (int i = 0; i < c.items; ++i) ASSERT_EQ(run.taken[i], i) << c.threads << " threads";
    EXPECT_LE(run.mostInFlight, c.window + 1);
  }
}

// A failure in the work or in taking a result, such as running out of
// memory, comes out of MapInOrder once its threads have finished; the
// results taken until then are the first ones, in order.
TEST(MapInOrder, PassesOnAFailureAfterTheThreadsHaveFinished) {
  for (bool failInTake : {false, true}) {
    for (unsigned threads : {1u, 4u}) {
      SCOPED_TRACE(threads);
      int nextItem = 0;
      std::vector<int> taken;
      EXPECT_THROW(MapInOrder<int>(
                       [&](int& item) {
                         if (nextItem == 100) return false;
                         item = nextItem++;
                         return true;
                       },
                       [&](int& item) {
                         if (!failInTake && item == 50) throw std::bad_alloc();
                         return item;
                       },
                       [&](int&& result) {
                         if (failInTake && result == 50) throw std::bad_alloc();
                         taken.push_back(result);
                       },
                       threads, 8),
                   std::bad_alloc);
      EXPECT_LE(taken.size(), 50u);
      if (failInTake) {
        EXPECT_EQ(taken.size(), 50u);
      }
      for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i], static_cast<int>(i));
    }
  }
}

// Short of threads, the work runs on those the system grants, down to the
// calling thread alone, with the same results in the same order.
TEST(MapInOrder, RunsOnTheThreadsTheSystemGrants) {
  for (int granted : {0, 1, 3}) {
    SCOPED_TRACE(granted);
    threadsLeft = granted;
    threadsStarted = 0;
    const MappedNumbers run = MapNumbers(200, 4, 8, StartWhileThreadsLeft);
    EXPECT_EQ(threadsStarted, granted);
    EXPECT_EQ(run.workedElsewhere, granted > 0);
    ASSERT_EQ(run.taken.size(), 200u);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(run.taken[i], i);
  }
}

TEST(MapInOrder, OneThreadPerCoreByDefault) {
  const unsigned cores = std::thread::hardware_concurrency();
  for (unsigned threads : {0u, 3u}) {
    threadsLeft = 1000;
    threadsStarted = 0;
    MapNumbers(10, threads, 4, StartWhileThreadsLeft);
    // A system that cannot count its cores gets one thread.
    EXPECT_EQ(threadsStarted, threads > 0 ? 3 : static_cast<int>(std::max(cores, 1u))) << threads;
  }
}

}  // namespace
