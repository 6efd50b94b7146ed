// The best few of many items, and a limit that threads share while they
// search for them.
#ifndef FIVELETTER_COACH_BEST_OF_H_
#define FIVELETTER_COACH_BEST_OF_H_

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gametree/tally.h"
#include "gametree/tree_walk.h"

// The `count` best items offered, kept as a heap with the one that ranks last
// on top; `Before` says whether one item ranks before another.
template <class Item, class Before>
class BestOf {
 public:
  BestOf(std::size_t count, Before before) : count_(count), before_(before) {}

  bool full() const { return heap_.size() >= count_; }
  const Item& worst() const { return heap_.front(); }

  void offer(Item&& item) {
    if (full()) {
      if (!before_(item, heap_.front())) {
        return;
      }
      std::pop_heap(heap_.begin(), heap_.end(), before_);
      heap_.pop_back();
    }
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), before_);
  }

  // The items of every heap together, best first, the `count` best of them.
  static std::vector<Item> merge(std::vector<BestOf>& heaps) {
    std::vector<Item> all;
    for (BestOf& heap : heaps) {
      std::move(heap.heap_.begin(), heap.heap_.end(), std::back_inserter(all));
    }
    if (heaps.empty()) {
      return all;
    }
    std::sort(all.begin(), all.end(), heaps[0].before_);
    all.resize(std::min(all.size(), heaps[0].count_));
    return all;
  }

 private:
  std::size_t count_;
  Before before_;
  std::vector<Item> heap_;
};

// A PlayLimit that threads lower together, held in one number that compares
// as the limit does, games lost first. Guesses never come near 2^40 (six a
// game, fewer than 2^32 games), so clamping them changes nothing; games lost
// past 2^23 make no limit at all, which prunes less but never wrongly.
class SharedLimit {
 public:
  explicit SharedLimit(PlayLimit start = PlayLimit{}) : key_(keyOf(start)) {}

  PlayLimit get() const {
    const std::uint64_t key = key_.load();
    if (key == kNone) {
      return PlayLimit{};
    }
    return {static_cast<int>(key >> kGuessBits),
            static_cast<long long>(key & kGuessMask)};
  }

  // Lowers the limit to the figures of `tally`, if they are tighter.
  void lower(const Tally& tally) {
    const std::uint64_t key = keyOf(PlayLimit{tally.lost, tally.guesses});
    std::uint64_t now = key_.load();
    while (key < now && !key_.compare_exchange_weak(now, key)) {
    }
  }

 private:
  static constexpr int kGuessBits = 40;
  static constexpr std::uint64_t kGuessMask = (std::uint64_t{1} << kGuessBits) - 1;
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};
  static constexpr int kMostLost = (1 << 23) - 1;

  static std::uint64_t keyOf(PlayLimit limit) {
    if (limit.lost > kMostLost) {
      return kNone;
    }
    const long long guesses = std::min<long long>(limit.guesses, kGuessMask);
    return static_cast<std::uint64_t>(limit.lost) << kGuessBits |
           static_cast<std::uint64_t>(guesses);
  }

  std::atomic<std::uint64_t> key_;
};

#endif  // FIVELETTER_COACH_BEST_OF_H_
