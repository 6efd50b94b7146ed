// The stored first and second guesses of the shipped list are the exact
// search's own: the same words and the same costs under each rule kept. When
// the list changes, fiveletter_stored_tables writes them again.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "coach/search_openings.h"
#include "coach/stored_openings.h"
#include "coach/stored_tables_text.h"
#include "game/colour_table.h"
#include "game/colouring.h"
#include "game/parallel.h"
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

INSTANTIATE_TEST_SUITE_P(Rules, StoredOpeningsSearchTest,
                         testing::ValuesIn(storedRules()),
                         [](const testing::TestParamInfo<StoredRules>& stored) {
                           return std::string(stored.param.rules.hard ? "hard"
                                                                      : "within") +
                                  std::to_string(stored.param.rules.turns);
                         });

}  // namespace

}  // namespace fiveletter
