// How a search for the best few of many items runs: on how many threads,
// whether it prunes, and where it counts what it tried.
#ifndef FIVELETTER_GAMETREE_SEARCH_OPTIONS_H_
#define FIVELETTER_GAMETREE_SEARCH_OPTIONS_H_

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>

namespace fiveletter {

// Called with the items of a search done so far and their number, from any
// thread.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// How many items searches tried: played to the end, or cut, stopped once
// they could no longer rank among the best. Counted from any thread.
struct SearchCounts {
  std::atomic<std::size_t> played{0};
  std::atomic<std::size_t> cut{0};
};

struct SearchOptions {
  unsigned threads = 1;  // 0 is taken as 1
  // Cuts the items that can no longer rank among the best. It cannot change
  // the result; off, every item is played to the end, which tests compare
  // against.
  bool prune = true;
  SearchCounts* counts = nullptr;  // adds the openings and guesses tried, when set
  SearchCounts* books = nullptr;   // adds the books tried, when set
};

// The threads `options` asks for, at least one.
inline unsigned threadsOf(const SearchOptions& options) {
  return std::max(1u, options.threads);
}

// The same options on one thread.
inline SearchOptions oneThread(SearchOptions options) {
  options.threads = 1;
  return options;
}

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_SEARCH_OPTIONS_H_
