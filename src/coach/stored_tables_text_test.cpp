// The committed stored tables are what fiveletter_stored_tables writes for
// what they hold: rewritten with their own first and second guesses, both
// files come out byte for byte as they are, so a hand edit or a change of the
// layout shows here, without a search. And the layout of rows is
// clang-format's (each expected text was checked with it).
#include "coach/stored_tables_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "coach/braced_columns.h"
#include "coach/stored_openings.h"
#include "game/colouring.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

std::string committed(const std::string& name) {
  std::ifstream file(std::string(FIVELETTER_COACH_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file),
                     std::istreambuf_iterator<char>());
}

// What the tables hold for `rules`, read back through the coach's lookups.
SearchedOpening storedOpening(std::uint64_t hash, const OptimalRules& rules) {
  const StoredMove first = storedFirst(hash, rules);
  SearchedOpening opening{first.guess, first.cost, {}};
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    const auto key = static_cast<std::uint8_t>(colouring);
    const StoredMove second = storedSecond(hash, rules, key);
    if (second.found) {
      opening.seconds.push_back({key, second.guess, second.cost});
    }
  }
  return opening;
}

TEST(StoredTablesText, RewritingTheCommittedTablesChangesNoByte) {
  const std::uint64_t hash = listHash(liveWords(shippedOrdered()));
  std::vector<SearchedOpening> stored;
  for (const StoredRules& rules : storedRules()) {
    ASSERT_TRUE(storedFirst(hash, rules.rules).found) << rules.what;
    stored.push_back(storedOpening(hash, rules.rules));
  }
  const std::string openings = committed("stored_openings.cpp");
  const std::string seconds = committed("stored_seconds.cpp");
  std::string rewritten = openings;
  ASSERT_TRUE(rewriteOpenings(rewritten, hash, stored));
  EXPECT_EQ(rewritten, openings);
  rewritten = seconds;
  ASSERT_TRUE(rewriteSeconds(rewritten, stored));
  EXPECT_EQ(rewritten, seconds);
}

TEST(StoredTablesText, TextWithoutTheTablesIsLeftAlone) {
  std::string text = "const Opening kOpenings[] = {\n    {},\n";
  EXPECT_FALSE(rewriteOpenings(text, 0, {}));
  EXPECT_FALSE(rewriteSeconds(text, {SearchedOpening{}}));
  EXPECT_EQ(text, "const Opening kOpenings[] = {\n    {},\n");
}

TEST(BracedColumns, LaysRowsOutAsClangFormatDoes) {
  using Lines = std::vector<std::string>;
  const Lines pairs = {"{1, 22},", "{333, 4},", "{5, 6},", "{77, 8},", "{9, 9},"};
  const Lines wide = {"1,", "222222222222,", "3,", "4,", "5,", "6,", "7,"};
  const struct {
    Lines items;
    std::size_t limit;
    Lines lines;
  } cases[] = {
      // Each column as wide as its widest item, as many columns as fit.
      {pairs, 24, {"    {1, 22}, {333, 4},", "    {5, 6},  {77, 8},", "    {9, 9},"}},
      {pairs,
       20,
       {"    {1, 22},", "    {333, 4},", "    {5, 6},", "    {77, 8},", "    {9, 9},"}},
      // Fewer than five items: a line each.
      {{"1,", "2,", "3,", "4,"}, 90, {"    1,", "    2,", "    3,", "    4,"}},
      // Three columns would put 2 and 13 characters in the middle one.
      {wide, 24, {"    1, 222222222222,", "    3, 4,", "    5, 6,", "    7,"}},
      {wide, 90, {"    1, 222222222222, 3, 4, 5, 6, 7,"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bracedColumns(c.items, 4, c.limit), c.lines)
        << c.items[0] << " " << c.limit;
  }
}

}  // namespace

}  // namespace fiveletter
