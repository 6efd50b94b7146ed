/*
 * Remembers node values under keys that carry their own hash, computed once in memoKey and used
 * both to pick the shard and to look up the entry. Each find or store holds the lock of one shard
 * only, so threads working in different shards don't wait for each other.
 */
#include "optimal/search_memo.h"

namespace fiveletter {

namespace {

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash *= 0xbf58476d1ce4e5b9ULL;
  return hash ^ (hash >> 31);
}

// About what an entry costs in memory: its key, the answers the key holds,
// its value, and four pointers for the table's own bookkeeping.
std::size_t bytesOf(const MemoKey& key) {
  return sizeof(MemoKey) + sizeof(MemoEntry) + 4 * sizeof(void*) +
         key.answers.size() * sizeof(int);
}

}  // namespace

// Answers are mixed and compared in order, so the same set in another order is another key;
// callers need one fixed order to share entries.
MemoKey memoKey(const std::vector<int>& answers, int turnsLeft, const HardRule& rule) {
  MemoKey key{answers, turnsLeft, rule, 0};
  std::uint64_t hash = static_cast<std::uint64_t>(turnsLeft);
  for (const int answer : answers) {
    hash = mix(hash, static_cast<std::uint64_t>(answer));
  }
  for (const char letter : rule.green) {
    hash = mix(hash, static_cast<std::uint64_t>(letter));
  }
  for (const std::uint8_t least : rule.least) {
    hash = mix(hash, least);
  }
  key.hash = hash;
  return key;
}

MemoEntry SearchMemo::find(const MemoKey& key) {
  Shard& shard = shardOf(key);
  const std::lock_guard<std::mutex> hold(shard.lock);
  const auto found = shard.entries.find(key);
  // Returned as a copy, because another thread may empty the shard once the lock is released.
  return found == shard.entries.end() ? MemoEntry{} : found->second;
}

void SearchMemo::store(const MemoKey& key, MemoEntry entry) {
  Shard& shard = shardOf(key);
  const std::lock_guard<std::mutex> hold(shard.lock);
  const auto found = shard.entries.find(key);
  if (found != shard.entries.end()) {
    MemoEntry& known = found->second;
    // An exact 11 replaces a bound of 12, and a later bound of 20 then changes nothing.
    if (!known.exact && (entry.exact || entry.value > known.value)) {
      known = entry;
    }
    return;
  }
  // Checked before adding, so a shard can pass its share by one entry before the next new key
  // empties it.
  if (shard.bytes > shardBytes_) {
    shard.entries.clear();
    shard.bytes = 0;
  }
  shard.bytes += bytesOf(key);
  shard.entries.emplace(key, entry);
}

}  // namespace fiveletter
