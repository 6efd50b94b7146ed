// What the searches learnt about nodes, shared by their threads: the exact
// value of a node, or a lower bound of it from a search that was cut. Nodes
// are told apart by their answers in full, the turns left and, in hard mode,
// the rule, so that no two nodes ever share an entry.
#ifndef FIVELETTER_OPTIMAL_SEARCH_MEMO_H_
#define FIVELETTER_OPTIMAL_SEARCH_MEMO_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "optimal/hard_rule.h"
#include "optimal/search_value.h"

namespace fiveletter {

struct MemoKey {
  std::vector<int> answers;
  int turnsLeft = 0;
  HardRule rule;
  std::uint64_t hash = 0;  // of all the above, see hashKey

  bool operator==(const MemoKey& other) const {
    return hash == other.hash && turnsLeft == other.turnsLeft &&
           answers == other.answers && rule == other.rule;
  }
};

// A key with its hash worked out.
MemoKey memoKey(const std::vector<int>& answers, int turnsLeft, const HardRule& rule);

struct MemoEntry {
  Value value = 0;  // exact, or a lower bound
  bool exact = false;
};

// A table split into shards of their own lock each. A shard that outgrows its
// share of `bytes` is emptied: an entry forgotten is only work done again.
class SearchMemo {
 public:
  explicit SearchMemo(std::size_t bytes) : shardBytes_(bytes / kShards) {}

  // The entry of `key`, or one of value 0 (no bound) when there is none.
  MemoEntry find(const MemoKey& key);
  // Keeps an exact value, or a lower bound when no higher bound nor an
  // exact value is known yet.
  void store(const MemoKey& key, MemoEntry entry);

 private:
  static constexpr std::size_t kShards = 64;
  struct KeyHash {
    std::size_t operator()(const MemoKey& key) const {
      return static_cast<std::size_t>(key.hash);
    }
  };
  struct Shard {
    std::mutex lock;
    std::unordered_map<MemoKey, MemoEntry, KeyHash> entries;
    std::size_t bytes = 0;
  };
  Shard& shardOf(const MemoKey& key) { return shards_[(key.hash >> 40) % kShards]; }

  std::size_t shardBytes_;
  std::array<Shard, kShards> shards_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_SEARCH_MEMO_H_
