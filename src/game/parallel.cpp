#include "game/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace fiveletter {

namespace {

// What the threads of one loop share: the next item to take, and the first
// exception a call threw, after which no further item is taken.
struct Loop {
  Loop(std::size_t count, const std::function<void(unsigned, std::size_t)>& call)
      : items(count), body(call) {}

  std::size_t items;
  const std::function<void(unsigned, std::size_t)>& body;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex mutex;
  std::exception_ptr error;

  void run(unsigned worker) {
    try {
      for (std::size_t item = next++; item < items && !failed; item = next++) {
        body(worker, item);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex);
      if (!error) {
        error = std::current_exception();
      }
      failed = true;
    }
  }
};

// Joins every thread started, whichever way the scope is left.
struct Joiner {
  std::vector<std::thread> threads;
  ~Joiner() {
    for (std::thread& thread : threads) {
      thread.join();
    }
  }
};

}  // namespace

void parallelFor(std::size_t items, unsigned threads,
                 const std::function<void(unsigned worker, std::size_t item)>& body) {
  Loop loop(items, body);
  {
    Joiner joiner;
    for (unsigned worker = 1; worker < threads; ++worker) {
      try {
        joiner.threads.emplace_back([&loop, worker] { loop.run(worker); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the ones started do the rest
      }
    }
    loop.run(0);
  }
  if (loop.error) {
    std::rethrow_exception(loop.error);
  }
}

unsigned machineThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace fiveletter
