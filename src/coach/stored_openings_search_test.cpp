// The stored first and second guesses of the shipped list are the exact
// search's own: the same words and the same costs under each rule kept; and
// so are the first costs of a sample of list words. When the list changes,
// fiveletter_stored_tables writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "coach/search_openings.h"
#include "coach/stored_openings.h"
#include "coach/stored_tables_text.h"
#include "game/colour_table.h"
#include "game/colouring.h"
#include "game/parallel.h"
#include "optimal/hard_rule.h"
#include "testing/shipped_list.h"

namespace fiveletter {

// Costs as the test's messages show them.
void PrintTo(const Cost& cost, std::ostream* out) {
  *out << cost.lost << " lost, " << cost.guesses << " guesses";
}

void PrintTo(const StoredRules& rules, std::ostream* out) {
  *out << rules.what;
}

namespace {

class StoredOpeningsSearchTest : public testing::TestWithParam<StoredRules> {};

// The first guess is bestFirst's; after each colouring of it that leaves two
// answers or more, the stored second guess is the search's best, and no other
// is stored.
TEST_P(StoredOpeningsSearchTest, AreTheSearchsBest) {
  const OptimalRules rules = GetParam().rules;
  const ColourTable set =
      makeColourTable(shippedOrdered(), nullptr, {}, machineThreads());
  const SearchedOpening searched = searchOpening(set, rules, machineThreads(), nullptr);
  const std::uint64_t hash = listHash(set.words);
  const StoredMove first = storedFirst(hash, rules);
  ASSERT_TRUE(first.found);
  EXPECT_EQ(first.guess, searched.guess);
  EXPECT_EQ(first.cost, searched.cost);
  std::size_t next = 0;
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    const StoredMove stored =
        storedSecond(hash, rules, static_cast<std::uint8_t>(colouring));
    const bool searchedHere =
        next < searched.seconds.size() && searched.seconds[next].colouring == colouring;
    ASSERT_EQ(stored.found, searchedHere) << colouring;
    if (searchedHere) {
      EXPECT_EQ(stored.guess, searched.seconds[next].guess) << colouring;
      EXPECT_EQ(stored.cost, searched.seconds[next].cost) << colouring;
      ++next;
    }
  }
}

std::string nameOf(const testing::TestParamInfo<StoredRules>& stored) {
  return std::string(stored.param.rules.hard ? "hard" : "within") +
         std::to_string(stored.param.rules.turns);
}

INSTANTIATE_TEST_SUITE_P(Rules, StoredOpeningsSearchTest,
                         testing::ValuesIn(storedRules()), nameOf);

// The rows to check: the row of the most guesses, the row of the most games
// lost, and `spread` more at even steps through the rows.
std::vector<StoredMove> sampleOf(const std::vector<StoredMove>& rows,
                                 std::size_t spread) {
  const auto byGuesses = [](const StoredMove& a, const StoredMove& b) {
    return a.cost.guesses < b.cost.guesses;
  };
  const auto byLost = [](const StoredMove& a, const StoredMove& b) {
    return a.cost.lost < b.cost.lost;
  };
  std::vector<StoredMove> sample = {
      *std::max_element(rows.begin(), rows.end(), byGuesses),
      *std::max_element(rows.begin(), rows.end(), byLost)};
  for (std::size_t i = 0; i < spread; ++i) {
    sample.push_back(rows[(2 * i + 1) * rows.size() / (2 * spread)]);
  }
  return sample;
}

// The answers other than `guess`, by the colouring each gives it.
std::vector<std::vector<int>> colouringsOf(const ColourTable& set, int guess) {
  std::vector<std::vector<int>> parts(kColourings);
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    if (set.answerWord[answer] != set.guessWord[static_cast<std::size_t>(guess)]) {
      parts[set.colouring(guess, answer)].push_back(static_cast<int>(answer));
    }
  }
  return parts;
}

// What `guess` costs first over every answer, worked out another way than
// after(): the guess itself, then the search's best for the answers of each
// of its colourings, which best() tries on every thread, and so sooner.
Cost costByColourings(OptimalSearch& search, const ColourTable& set,
                      const OptimalRules& rules, int guess) {
  const std::vector<std::vector<int>> parts = colouringsOf(set, guess);
  Cost cost{0, 1};  // the game whose answer is the guess, won at once
  for (std::size_t key = 0; key < parts.size(); ++key) {
    if (parts[key].empty()) {
      continue;
    }
    HardRule rule;
    if (rules.hard) {
      rule.add(set.guesses[static_cast<std::size_t>(guess)],
               static_cast<std::uint8_t>(key));
    }
    const Cost after = search.best(parts[key], rules.turns - 1, rule).cost;
    const auto won = static_cast<long long>(parts[key].size()) - after.lost;
    cost = {cost.lost + after.lost, cost.guesses + after.guesses + won};
  }
  return cost;
}

class StoredFirstCostsSearchTest : public testing::TestWithParam<StoredRules> {};

// The stored best first guess's row is its after(); the rows of the sample are
// what the search on each colouring adds up to.
TEST_P(StoredFirstCostsSearchTest, AreTheSearchsCosts) {
  const OptimalRules rules = GetParam().rules;
  const ColourTable set =
      makeColourTable(shippedOrdered(), nullptr, {}, machineThreads());
  const std::uint64_t hash = listHash(set.words);
  const std::vector<StoredMove> rows = storedFirstCosts(hash, rules);
  ASSERT_EQ(rows.size(), set.guesses.size());
  std::vector<int> answers(set.answers.size());
  std::iota(answers.begin(), answers.end(), 0);
  OptimalSearch search(set, rules, machineThreads());
  const std::string best = storedFirst(hash, rules).guess;
  EXPECT_EQ(storedFirstCost(hash, rules, best).cost,
            search.after(set.guessId(best), answers, rules.turns, {}));
  for (const StoredMove& row : sampleOf(rows, 12)) {
    EXPECT_EQ(row.cost, costByColourings(search, set, rules, set.guessId(row.guess)))
        << row.guess;
  }
}

std::vector<StoredRules> keepingFirstCosts() {
  std::vector<StoredRules> keeping;
  std::copy_if(storedRules().begin(), storedRules().end(), std::back_inserter(keeping),
               [](const StoredRules& stored) { return stored.firstCosts; });
  return keeping;
}

INSTANTIATE_TEST_SUITE_P(Rules, StoredFirstCostsSearchTest,
                         testing::ValuesIn(keepingFirstCosts()), nameOf);

// A colouring of a list word as the first guess, and the list words it
// leaves.
struct Crowd {
  std::string first;
  std::uint8_t colouring;
  std::vector<int> answers;
};

// Every colouring of every list word but `first` that leaves kManyAnswers
// list words or more.
std::vector<Crowd> crowdsOf(const ColourTable& set, const std::string& first) {
  std::vector<Crowd> crowds;
  for (const std::string& word : set.words) {
    std::vector<std::vector<int>> parts = colouringsOf(set, set.guessId(word));
    for (std::size_t key = 0; key < parts.size(); ++key) {
      if (word != first && parts[key].size() >= kManyAnswers) {
        crowds.push_back({word, static_cast<std::uint8_t>(key), std::move(parts[key])});
      }
    }
  }
  return crowds;
}

// Under each rule set that keeps them, the second guess stored after a
// colouring of a list word but the stored first guess that leaves
// kManyAnswers list words or more is the search's best, which loses a game
// there; and of the colourings with none stored, a spread sample is won in
// full. (The generator searches every one of them; a test that did would
// take minutes on every thread.)
TEST(StoredAfterOthersSearchTest, AreTheSearchsBest) {
  const ColourTable set =
      makeColourTable(shippedOrdered(), nullptr, {}, machineThreads());
  const std::uint64_t hash = listHash(set.words);
  for (const StoredRules& stored : storedRules()) {
    const OptimalRules rules = stored.rules;
    OptimalSearch search(set, rules, machineThreads());
    const std::vector<Crowd> crowds = crowdsOf(set, storedFirst(hash, rules).guess);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < crowds.size(); ++i) {
      const Crowd& crowd = crowds[i];
      const StoredMove row = storedAfterOther(hash, rules, crowd.first, crowd.colouring);
      EXPECT_TRUE(!row.found || stored.manySeconds) << stored.what;
      if (!stored.manySeconds || (!row.found && i % 80 != 0)) {
        continue;
      }
      HardRule rule;
      if (rules.hard) {
        rule.add(crowd.first, crowd.colouring);
      }
      const Move best = search.best(crowd.answers, rules.turns - 1, rule);
      const std::string where = crowd.first + " " + std::to_string(crowd.colouring);
      ASSERT_EQ(row.found, best.cost.lost > 0) << where;
      if (row.found) {
        EXPECT_EQ(row.guess, set.guesses[static_cast<std::size_t>(best.guess)]) << where;
        EXPECT_EQ(row.cost, best.cost) << where;
        ++kept;
      }
    }
    EXPECT_EQ(kept > 0, stored.manySeconds) << stored.what;
  }
}

}  // namespace

}  // namespace fiveletter
