#include "game/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fiveletter {

namespace {

class ParallelForTest : public testing::TestWithParam<unsigned> {};

TEST_P(ParallelForTest, CallsEveryItemOnceWithAWorkerOfItsOwn) {
  const unsigned threads = std::max(1u, GetParam());
  std::vector<int> calls(1000, 0);
  std::vector<int> perWorker(threads, 0);  // each written by one thread only
  parallelFor(calls.size(), GetParam(), [&](unsigned worker, std::size_t item) {
    ASSERT_LT(worker, threads);
    ++calls[item];
    ++perWorker[worker];
  });
  EXPECT_EQ(calls, std::vector<int>(1000, 1));
  int total = 0;
  for (int count : perWorker) {
    total += count;
  }
  EXPECT_EQ(total, 1000);
}

TEST_P(ParallelForTest, RethrowsAfterJoiningEveryThread) {
  std::atomic<int> running{0};
  const auto body = [&](unsigned, std::size_t item) {
    ++running;
    if (item == 3) {
      --running;
      throw std::runtime_error("item 3");
    }
    --running;
  };
  EXPECT_THROW(parallelFor(100, GetParam(), body), std::runtime_error);
  EXPECT_EQ(running.load(), 0);  // no thread is still inside the body
}

TEST_P(ParallelForTest, TakesNoItemOnceACallHasThrown) {
  // Every other call waits for the throw, and then takes a while, so that
  // the failure is known long before the other threads could take every
  // item left; a loop that took items on would call the body for all 400.
  // The bound is the whole loop, not a few items a thread, so that a thread
  // descheduled on a busy machine between its throw and its catch cannot
  // fail the test.
  std::atomic<bool> thrown{false};
  std::atomic<int> calls{0};
  const auto body = [&](unsigned, std::size_t item) {
    ++calls;
    if (item == 0) {
      thrown = true;
      throw std::runtime_error("item 0");
    }
    while (!thrown) {
      std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  EXPECT_THROW(parallelFor(400, GetParam(), body), std::runtime_error);
  EXPECT_LT(calls.load(), 400);
}

// 0 threads is taken as one.
INSTANTIATE_TEST_SUITE_P(Threads, ParallelForTest, testing::Values(0u, 1u, 2u, 3u, 16u));

TEST(ParallelFor, RethrowsTheFirstExceptionWhenTwoCallsThrow) {
  // Two items on two threads, so each thread takes one: item 0 waits until
  // item 1 has started, so that both calls are running before either throws,
  // and a loop that stopped taking items could not leave item 1 uncalled.
  // Item 1 throws a second after item 0 has thrown. Item 0's exception is
  // only recorded once its thread has caught it, after the throw this test
  // can see; the margin lets that thread be descheduled between the two on a
  // busy machine or under a race detector and still record its exception
  // first, so that only a loop that kept a later exception fails the test.
  std::atomic<bool> secondStarted{false};
  std::atomic<bool> firstThrown{false};
  const auto body = [&](unsigned, std::size_t item) {
    if (item == 0) {
      // Bounded, so that a second thread that could not be started ends the
      // test instead of hanging it.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!secondStarted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
      }
      firstThrown = true;
      throw std::runtime_error("first");
    }
    secondStarted = true;
    while (!firstThrown) {
      std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    throw std::runtime_error("second");
  };
  try {
    parallelFor(2, 2, body);
    ADD_FAILURE() << "nothing rethrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "first");
  }
}

TEST(MachineThreads, AreEveryThreadTheMachineRunsAtOnceAndAtLeastOne) {
  const unsigned known = std::thread::hardware_concurrency();  // 0 when unknown
  EXPECT_GE(machineThreads(), 1u);
  if (known != 0) {
    EXPECT_EQ(machineThreads(), known);
  }
}

}  // namespace

}  // namespace fiveletter
