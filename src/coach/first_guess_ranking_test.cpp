// The first guesses ranked from their stored costs: the best and the worst,
// ties settled by the guesses, then byte order, each mean over the games won;
// and the command line that prints them for a list the tables keep.
#include "coach/first_guess_ranking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "coach/stored_openings.h"
#include "testing/scratch_folder.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

const StoredRules kPlain = {{6, false}, "every game within six guesses", true, false};

// Two rows of the same cost, one that loses a game, and one row each side.
const std::vector<StoredMove> kCosts = {
    {true, "amber", {0, 10}}, {true, "bison", {1, 5}},  {true, "agent", {0, 10}},
    {true, "dwarf", {0, 9}},  {true, "eagle", {0, 12}},
};

const char kHead[] =
    "every game within six guesses: 5 first guesses, ranked\n\n"
    "| rank | first guess | lost | guesses | mean |\n|---|---|---|---|---|\n";

TEST(FirstGuessTable, RanksByLostThenGuessesThenByteOrder) {
  const struct {
    std::size_t count;
    std::string rows;
  } cases[] = {
      {1, "| 1 | dwarf | 0 | 9 | 1.80 |\n| 5 | bison | 1 | 5 | 1.25 |\n"},
      {2,
       "| 1 | dwarf | 0 | 9 | 1.80 |\n| 2 | agent | 0 | 10 | 2.00 |\n"
       "| 4 | eagle | 0 | 12 | 2.40 |\n| 5 | bison | 1 | 5 | 1.25 |\n"},
      {3,
       "| 1 | dwarf | 0 | 9 | 1.80 |\n| 2 | agent | 0 | 10 | 2.00 |\n"
       "| 3 | amber | 0 | 10 | 2.00 |\n| 4 | eagle | 0 | 12 | 2.40 |\n"
       "| 5 | bison | 1 | 5 | 1.25 |\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(firstGuessTable(kPlain, kCosts, c.count), kHead + c.rows) << c.count;
  }
}

std::uint64_t shippedHash() {
  return listHash(liveWords(shippedOrdered()));
}

// One table for each rule set that keeps first costs, in the order of
// storedRules(), the best first guess at the top.
TEST(FirstGuessTables, ShowEachRuleSetThatKeepsFirstCosts) {
  std::string expected;
  for (const StoredRules& stored : storedRules()) {
    if (stored.firstCosts) {
      expected +=
          (expected.empty() ? "" : "\n") +
          firstGuessTable(stored, storedFirstCosts(shippedHash(), stored.rules), 3);
    }
  }
  const std::string tables = firstGuessTables(shippedHash(), 3);
  EXPECT_EQ(tables, expected);
  EXPECT_NE(tables.find("| 1 | slate | 0 | 7960 | 3.44 |\n"), std::string::npos)
      << tables;
  EXPECT_NE(tables.find("hard mode, within six guesses: 2311 first guesses, ranked\n"),
            std::string::npos);
  EXPECT_EQ(tables.find("within five"), std::string::npos);
  EXPECT_EQ(firstGuessTables(shippedHash() + 1, 3), "");
}

TEST(PrintFirstGuesses, PrintsTheTablesOfAListKept) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(
      printFirstGuesses({"--first-guesses", "10", FIVELETTER_SHIPPED_LIST}, out, err), 0);
  EXPECT_EQ(out.str(), firstGuessTables(shippedHash(), 10));
  EXPECT_EQ(err.str(), "");
}

TEST(PrintFirstGuesses, RefusesWhatItCannotPrint) {
  const ScratchFolder folder;
  const std::string tiny = folder.file("tiny.txt");
  std::ofstream(tiny, std::ios::binary) << "crane\nsight\nlight\n";
  const std::string missing = folder.file("missing.txt");
  const std::string list = FIVELETTER_SHIPPED_LIST;
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;
  } cases[] = {
      {{"--first-guesses", "10"}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "0", list}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "1x", list}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "", list}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "1234567", list}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "10", list, "more"}, 2, kFirstGuessesUsage},
      {{"--first-guesses", "10", missing},
       1,
       "fiveletter_stored_tables: can't read a word list from " + missing + "\n"},
      {{"--first-guesses", "10", tiny},
       1,
       "fiveletter_stored_tables: no first guess kept for the list of " + tiny + "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(printFirstGuesses(c.args, out, err), c.status) << c.said;
    EXPECT_EQ(err.str(), c.said);
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace

}  // namespace fiveletter
