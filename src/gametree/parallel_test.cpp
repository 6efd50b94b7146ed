/*
 * Runs parallelFor on 1, 2, 3 and 16 threads. Each of 1000 items must run once under a worker
 * number below the thread count, and an item's exception must reach the caller with no body still
 * running.
 */
#include "gametree/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

class ParallelForTest : public testing::TestWithParam<unsigned> {};

TEST_P(ParallelForTest, CallsEveryItemOnceWithAWorkerOfItsOwn) {
  const unsigned threads = GetParam();
  std::vector<int> calls(1000, 0);
  std::vector<int> perWorker(threads, 0);  // each written by one thread only
  parallelFor(calls.size(), threads, [&](unsigned worker, std::size_t item) {
    ASSERT_LT(worker, threads);
    ++calls[item];
    ++perWorker[worker];
  });
  EXPECT_EQ(calls, std::vector<int>(1000, 1));
  int total = 0;
  for (int count : perWorker) {
    total += count;
  }
  // Two threads sharing a worker number could lose increments and leave the sum short.
  EXPECT_EQ(total, 1000);
}

TEST_P(ParallelForTest, RethrowsAfterJoiningEveryThread) {
  std::atomic<int> running{0};
  const auto body = [&](unsigned, std::size_t item) {
    ++running;
    if (item == 3) {
      // The throw skips the decrement below, so this path takes back its own.
      --running;
      throw std::runtime_error("item 3");
    }
    --running;
  };
  EXPECT_THROW(parallelFor(100, GetParam(), body), std::runtime_error);
  EXPECT_EQ(running.load(), 0);  // no thread is still inside the body
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelForTest, testing::Values(1u, 2u, 3u, 16u));

}  // namespace
