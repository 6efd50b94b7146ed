// The shipped list is known by its words in order, whatever its file is
// called; any other list, or another order, is not. Every list word's cost as
// the first guess is kept under the rule sets that keep first costs, and
// found by its word.
#include "coach/stored_openings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

// Costs as the test's messages show them.
void PrintTo(const Cost& cost, std::ostream* out) {
  *out << cost.lost << " lost, " << cost.guesses << " guesses";
}

namespace {

TEST(StoredOpeningsTest, KnowsTheShippedListUnderEachRuleKept) {
  const std::uint64_t shipped = listHash(liveWords(shippedOrdered()));
  const StoredMove plain = storedFirst(shipped, {6, false});
  EXPECT_TRUE(plain.found);
  EXPECT_EQ(plain.guess, "slate");
  EXPECT_TRUE(storedFirst(shipped, {5, false}).found);
  EXPECT_TRUE(storedFirst(shipped, {6, true}).found);
  EXPECT_FALSE(storedFirst(shipped, {5, true}).found);
  EXPECT_FALSE(storedFirst(shipped, {4, false}).found);
}

TEST(StoredOpeningsTest, AnotherListOrOrderIsNotKnown) {
  std::vector<std::string> words = liveWords(shippedOrdered());
  std::swap(words[0], words[1]);
  EXPECT_FALSE(storedFirst(listHash(words), {6, false}).found);
  words = liveWords(shippedOrdered());
  words.pop_back();
  EXPECT_FALSE(storedFirst(listHash(words), {6, false}).found);
  // Word boundaries count: "ab" + "c" is not "a" + "bc".
  EXPECT_NE(listHash({"ab", "c"}), listHash({"a", "bc"}));
}

TEST(StoredFirstCostTest, FindsTheWordsOfTheListUnderTheRulesThatKeepThem) {
  const std::uint64_t shipped = listHash(liveWords(shippedOrdered()));
  std::vector<std::string> other = liveWords(shippedOrdered());
  other.pop_back();
  const struct {
    const char* what;
    std::uint64_t hash;
    OptimalRules rules;
    std::string guess;
    bool found;
  } cases[] = {
      {"the best first guess", shipped, {6, false}, "slate", true},
      {"the best in hard mode", shipped, {6, true}, "slant", true},
      {"the first word in byte order", shipped, {6, false}, "aback", true},
      {"the last word in byte order", shipped, {6, true}, "zippy", true},
      {"before the first word", shipped, {6, false}, "aaaaa", false},
      {"after the last word", shipped, {6, true}, "zzzzz", false},
      {"between two words", shipped, {6, false}, "slatf", false},
      {"a word cut short", shipped, {6, false}, "slat", false},
      {"a rule set that keeps none", shipped, {5, false}, "slate", false},
      {"a rule set not kept", shipped, {5, true}, "slate", false},
      {"another list", listHash(other), {6, false}, "slate", false},
  };
  for (const auto& c : cases) {
    const StoredMove move = storedFirstCost(c.hash, c.rules, c.guess);
    EXPECT_EQ(move.found, c.found) << c.what;
    if (c.found) {
      EXPECT_EQ(move.guess, c.guess) << c.what;
    }
  }
}

// The seconds after other first guesses than the stored one: kept within
// five guesses where one leaves many words and a game is lost; the first and
// last rows in byte order, a row that loses two games, and rows of colourings
// other than all grey.
TEST(StoredAfterOtherTest, FindsTheSecondAfterAFirstGuessThatLeavesManyWords) {
  const std::uint64_t shipped = listHash(liveWords(shippedOrdered()));
  std::vector<std::string> other = liveWords(shippedOrdered());
  other.pop_back();
  constexpr std::uint8_t kGrey = 242;
  const struct {
    const char* what;
    std::uint64_t hash;
    OptimalRules rules;
    std::string first;
    std::uint8_t colouring;
    StoredMove move;
  } cases[] = {
      {"the first row", shipped, {5, false}, "fuzzy", kGrey, {true, "tapir", {1, 4325}}},
      {"the last row", shipped, {5, false}, "yummy", kGrey, {true, "polar", {1, 4283}}},
      {"two games lost", shipped, {5, false}, "shush", kGrey, {true, "gator", {2, 3730}}},
      {"two rows of one word",
       shipped,
       {5, false},
       "query",
       206,
       {true, "pivot", {1, 761}}},
      {"and the other", shipped, {5, false}, "queue", 233, {true, "vapor", {1, 1226}}},
      {"another colouring", shipped, {5, false}, "mamma", 241, {}},
      {"many words, none lost", shipped, {5, false}, "kudzu", kGrey, {}},
      {"the stored first guess", shipped, {5, false}, "slate", kGrey, {}},
      {"a word cut short", shipped, {5, false}, "mamm", kGrey, {}},
      {"within six", shipped, {6, false}, "mamma", kGrey, {}},
      {"hard mode", shipped, {6, true}, "mamma", kGrey, {}},
      {"another list", listHash(other), {5, false}, "mamma", kGrey, {}},
  };
  for (const auto& c : cases) {
    const StoredMove move = storedAfterOther(c.hash, c.rules, c.first, c.colouring);
    EXPECT_EQ(move.found, c.move.found) << c.what;
    EXPECT_EQ(move.guess, c.move.guess) << c.what;
    EXPECT_EQ(move.cost, c.move.cost) << c.what;
  }
}

// Every list word has one row under each rule set that keeps them, found by
// the lookup; none under the others. The stored best first guess costs what
// its row says, and no row costs less.
TEST(StoredFirstCostTest, KeepsOneRowForEveryListWord) {
  const std::vector<std::string> words = liveWords(shippedOrdered());
  const std::uint64_t shipped = listHash(words);
  for (const StoredRules& stored : storedRules()) {
    const std::vector<StoredMove> rows = storedFirstCosts(shipped, stored.rules);
    ASSERT_EQ(rows.size(), stored.firstCosts ? words.size() : 0u) << stored.what;
    for (const std::string& word : words) {
      const StoredMove move = storedFirstCost(shipped, stored.rules, word);
      ASSERT_EQ(move.found, stored.firstCosts) << stored.what << ", " << word;
      EXPECT_EQ(move.guess, stored.firstCosts ? word : "") << stored.what;
    }
    for (const StoredMove& row : rows) {
      const StoredMove move = storedFirstCost(shipped, stored.rules, row.guess);
      EXPECT_EQ(move.cost, row.cost) << stored.what << ", " << row.guess;
    }
    if (stored.firstCosts) {
      const StoredMove best = storedFirst(shipped, stored.rules);
      EXPECT_EQ(storedFirstCost(shipped, stored.rules, best.guess).cost, best.cost)
          << stored.what;
      for (const StoredMove& row : rows) {
        EXPECT_FALSE(row.cost < best.cost) << stored.what << ", " << row.guess;
      }
    }
  }
}

}  // namespace

}  // namespace fiveletter
