// A limit that the threads of a search lower together.
#ifndef FIVELETTER_GAMETREE_SHARED_LIMIT_H_
#define FIVELETTER_GAMETREE_SHARED_LIMIT_H_

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "game/tally.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

// A limit, a Cost, that threads lower together, held in one number that compares
// as the limit does, games lost first. Guesses never come near 2^40 (six a
// game, fewer than 2^32 games), so clamping them changes nothing. A limit of
// at most kMostLost games lost is held as it is; one of more games lost is no
// limit at all, which prunes less but never wrongly.
class SharedLimit {
 public:
  static constexpr int kMostLost = (1 << 23) - 1;

  explicit SharedLimit(Cost start = kNoLimit) : key_(keyOf(start)) {}

  Cost get() const {
    const std::uint64_t key = key_.load();
    if (key == kNone) {
      return kNoLimit;
    }
    return {static_cast<int>(key >> kGuessBits),
            static_cast<long long>(key & kGuessMask)};
  }

  // Lowers the limit to the figures of `tally`, if they are tighter.
  void lower(const Tally& tally) {
    const std::uint64_t key = keyOf(Cost{tally.lost, tally.guesses});
    std::uint64_t now = key_.load();
    while (key < now && !key_.compare_exchange_weak(now, key)) {
    }
  }

 private:
  static constexpr int kGuessBits = 40;
  static constexpr std::uint64_t kGuessMask = (std::uint64_t{1} << kGuessBits) - 1;
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};

  static std::uint64_t keyOf(Cost limit) {
    if (limit.lost > kMostLost) {
      return kNone;
    }
    const long long guesses = std::min<long long>(limit.guesses, kGuessMask);
    return static_cast<std::uint64_t>(limit.lost) << kGuessBits |
           static_cast<std::uint64_t>(guesses);
  }

  std::atomic<std::uint64_t> key_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_SHARED_LIMIT_H_
