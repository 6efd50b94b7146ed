#include "optimal/search_memo.h"

#include <gtest/gtest.h>

#include <vector>

namespace fiveletter {

namespace {

void expectEntry(SearchMemo& memo, const MemoKey& key, Value value, bool exact) {
  const MemoEntry entry = memo.find(key);
  EXPECT_EQ(entry.value, value);
  EXPECT_EQ(entry.exact, exact);
}

// A lower bound is raised, never lowered; an exact value replaces it and is
// kept from then on.
TEST(SearchMemo, KeepsTheMostKnown) {
  SearchMemo memo(1 << 20);
  const MemoKey key = memoKey({1, 2, 3}, 3, {});
  expectEntry(memo, key, 0, false);
  const std::vector<MemoEntry> stored = {
      {10, false}, {5, false}, {12, false}, {11, true}, {20, false}};
  const std::vector<MemoEntry> kept = {
      {10, false}, {10, false}, {12, false}, {11, true}, {11, true}};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    memo.store(key, stored[i]);
    expectEntry(memo, key, kept[i].value, kept[i].exact);
  }
}

// Answers, turns and rule each tell nodes apart.
TEST(SearchMemo, TellsNodesApart) {
  SearchMemo memo(1 << 20);
  HardRule rule;
  rule.add("slate", 0);
  const std::vector<MemoKey> keys = {memoKey({1, 2, 3}, 3, {}), memoKey({1, 2, 4}, 3, {}),
                                     memoKey({1, 2, 3}, 4, {}),
                                     memoKey({1, 2, 3}, 3, rule)};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    memo.store(keys[i], {static_cast<Value>(i + 1), true});
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    expectEntry(memo, keys[i], static_cast<Value>(i + 1), true);
  }
}

// A memo with no room forgets entries, but never answers with another's.
TEST(SearchMemo, ForgetsWhenFullButNeverMixesUp) {
  SearchMemo memo(0);
  const int nodes = 1000;
  for (int n = 0; n < nodes; ++n) {
    memo.store(memoKey({n, n + 1, n + 2}, 3, {}), {n + 1, true});
  }
  int forgotten = 0;
  for (int n = 0; n < nodes; ++n) {
    const MemoEntry entry = memo.find(memoKey({n, n + 1, n + 2}, 3, {}));
    forgotten += entry.value == 0;
    EXPECT_TRUE(entry.value == 0 || entry.value == n + 1);
  }
  EXPECT_GT(forgotten, 0);
}

}  // namespace

}  // namespace fiveletter
