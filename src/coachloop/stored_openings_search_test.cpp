// The stored first and second guesses of the shipped list are the exact
// search's own: the same words and the same costs under each rule kept.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "coachloop/stored_openings.h"
#include "gametree/game_set.h"
#include "gametree/parallel.h"
#include "optimal/optimal_search.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

// Costs as the test's messages show them.
void PrintTo(const Cost& cost, std::ostream* out) {
  *out << cost.lost << " lost, " << cost.guesses << " guesses";
}

namespace {

class StoredOpeningsSearchTest : public testing::TestWithParam<OptimalRules> {};

TEST_P(StoredOpeningsSearchTest, IsTheSearchsBestFirst) {
  const GameSet set = makeGameSet(shippedOrdered(), nullptr, {}, machineThreads());
  OptimalSearch search(set, GetParam(), machineThreads());
  const Move best = search.bestFirst([](std::size_t, std::size_t) {});
  const StoredMove stored = storedFirst(listHash(set.words), GetParam());
  ASSERT_TRUE(stored.found);
  EXPECT_EQ(stored.guess, set.guesses[static_cast<std::size_t>(best.guess)]);
  EXPECT_EQ(stored.cost, best.cost);
}

// After each colouring of the stored first guess that leaves two answers or
// more, the stored second guess is the search's best; no other is stored.
TEST_P(StoredOpeningsSearchTest, SecondGuessesAreTheSearchsBest) {
  const GameSet set = makeGameSet(shippedOrdered(), nullptr, {}, machineThreads());
  OptimalSearch search(set, GetParam(), machineThreads());
  const std::uint64_t hash = listHash(set.words);
  const std::string first = storedFirst(hash, GetParam()).guess;
  const int guess = set.guessId(first);
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    std::vector<int> answers;
    for (std::size_t a = 0; a < set.answers.size(); ++a) {
      if (set.colouring(guess, a) == colouring) {
        answers.push_back(static_cast<int>(a));
      }
    }
    const auto key = static_cast<std::uint8_t>(colouring);
    const StoredMove stored = storedSecond(hash, GetParam(), key);
    ASSERT_EQ(stored.found, answers.size() >= 2) << colouring;
    if (!stored.found) {
      continue;
    }
    HardRule rule;
    rule.add(first, key);
    const Move best =
        search.best(answers, GetParam().turns - 1, GetParam().hard ? rule : HardRule{});
    EXPECT_EQ(stored.guess, set.guesses[static_cast<std::size_t>(best.guess)])
        << colouring;
    EXPECT_EQ(stored.cost, best.cost) << colouring;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, StoredOpeningsSearchTest,
                         testing::Values(OptimalRules{6, false}, OptimalRules{5, false},
                                         OptimalRules{6, true}),
                         [](const testing::TestParamInfo<OptimalRules>& rules) {
                           return std::string(rules.param.hard ? "hard" : "within") +
                                  std::to_string(rules.param.turns);
                         });

}  // namespace
