// The committed stored tables are what fiveletter_stored_tables writes for
// what they hold: written again from their own first and second guesses and
// first costs, the file comes out byte for byte as it is, so a hand edit or a
// change of the layout shows here, without a search. The layout is one entry
// a line under `// clang-format off`, and the program writes the file only
// where it can.
#include "coach/stored_tables_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "coach/stored_openings.h"
#include "coach/write_stored_tables.h"
#include "game/colour_table.h"
#include "game/colouring.h"
#include "game/parallel.h"
#include "guessloop/load_ordered.h"
#include "optimal/hard_rule.h"
#include "testing/scratch_folder.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

std::string textOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file),
                     std::istreambuf_iterator<char>());
}

std::string committed(const std::string& name) {
  return textOf(std::string(FIVELETTER_COACH_DIR) + "/" + name);
}

// What the tables hold for `rules`, read back through the coach's lookups.
SearchedOpening storedOpening(std::uint64_t hash, const OptimalRules& rules) {
  const StoredMove first = storedFirst(hash, rules);
  SearchedOpening opening{first.guess, first.cost, {}, {}, {}};
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    const auto key = static_cast<std::uint8_t>(colouring);
    const StoredMove second = storedSecond(hash, rules, key);
    if (second.found) {
      opening.seconds.push_back({key, second.guess, second.cost});
    }
  }
  for (const StoredMove& cost : storedFirstCosts(hash, rules)) {
    opening.firstCosts.push_back({cost.guess, cost.cost});
  }
  std::vector<std::string> words = liveWords(shippedOrdered());
  std::sort(words.begin(), words.end());
  for (const std::string& word : words) {
    for (int colouring = 0; colouring < kColourings; ++colouring) {
      const auto key = static_cast<std::uint8_t>(colouring);
      const StoredMove second = storedAfterOther(hash, rules, word, key);
      if (second.found) {
        opening.afterOthers.push_back({word, key, second.guess, second.cost});
      }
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
  EXPECT_EQ(storedTablesText(hash, stored), committed(kStoredTablesFile));
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The first costs come out in byte order of the guesses, and only under the
// rule sets that keep them; so do the seconds after other first guesses, as
// they come.
TEST(StoredTablesText, WritesOneEntryALineThatTheFormatterLeavesAlone) {
  const std::vector<SearchedOpening> searched = {
      {"crane",
       {0, 12},
       {{3, "sight", {1, 4}}, {242, "tight", {0, 2}}},
       {{"sight", {0, 20}}, {"crane", {0, 12}}, {"tight", {0, 21}}},
       {{"sight", 3, "might", {0, 9}}}},
      {"bight",
       {2, 30},
       {},
       {{"bight", {2, 30}}},
       {{"crane", 80, "light", {1, 40}}, {"sight", 5, "fight", {0, 7}}}},
      {"tight", {1, 25}, {}, {{"tight", {1, 25}}}, {{"sight", 3, "might", {0, 9}}}},
  };
  const std::vector<std::string> lines = linesOf(storedTablesText(0xabcd, searched));
  // Nothing but comments before the formatter is turned off.
  std::size_t off = 0;
  while (off < lines.size() && lines[off] != "// clang-format off") {
    EXPECT_EQ(lines[off].rfind("// ", 0), 0u) << lines[off];
    ++off;
  }
  ASSERT_LT(off, lines.size());
  // In this order, and no line between those of one table.
  const std::vector<std::string> written = {
      "constexpr std::uint64_t kList = 0x000000000000abcdULL;",
      "    // 0: every game within six guesses",
      "    {0, kFirstGuess, \"crane\", 0, 12},",
      "    {0, 3, \"sight\", 1, 4},",
      "    {0, 242, \"tight\", 0, 2},",
      "    // 1: every game within five guesses",
      "    {1, kFirstGuess, \"bight\", 2, 30},",
      "    // 2: hard mode, within six guesses",
      "    {2, kFirstGuess, \"tight\", 1, 25},",
      "};",
      "const StoredFirstCost kFirstCosts[] = {",
      "    // 0: every game within six guesses",
      "    {0, \"crane\", 0, 12},",
      "    {0, \"sight\", 0, 20},",
      "    {0, \"tight\", 0, 21},",
      "    // 2: hard mode, within six guesses",
      "    {2, \"tight\", 1, 25},",
      "};",
      "const std::array<StoredAfterOther, 2> kAfterOthers = {{",
      "    // 1: every game within five guesses",
      "    {1, \"crane\", 80, \"light\", 1, 40},",
      "    {1, \"sight\", 5, \"fight\", 0, 7},",
      "}};",
  };
  std::vector<std::string> kept;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
               [&written](const std::string& line) {
                 return std::find(written.begin(), written.end(), line) != written.end();
               });
  EXPECT_EQ(kept, written);
}

// The words of a list too small to take the search any time, on which hard
// mode loses games that normal play wins (bowls tells the -ight words apart).
const char kTinyList[] =
    "crane\nsight\nlight\nmight\nbight\nfight\nwight\ntight\nbowls\n";

// What each guess of `set` costs first, each by a search of its own.
std::vector<FirstCost> firstCostsOneByOne(const ColourTable& set,
                                          const OptimalRules& rules) {
  std::vector<int> answers;
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    answers.push_back(static_cast<int>(answer));
  }
  std::vector<FirstCost> costs;
  for (std::size_t guess = 0; guess < set.guesses.size(); ++guess) {
    OptimalSearch search(set, rules, 1);
    costs.push_back({set.guesses[guess],
                     search.after(static_cast<int>(guess), answers, rules.turns, {})});
  }
  return costs;
}

// The first costs as well as the openings: every guess's, under the rule sets
// that keep them.
TEST(WriteStoredTables, WritesTheSearchsTablesIntoTheFolderGiven) {
  const ScratchFolder folder;
  std::ofstream(folder.file("tiny.txt"), std::ios::binary) << kTinyList;
  std::ostringstream err;
  ASSERT_EQ(
      writeStoredTables({folder.file("tiny.txt"), folder.path().string()}, err, false), 0)
      << err.str();
  FiveWords ordered;
  ASSERT_EQ(loadOrdered(folder.file("tiny.txt"), ordered), WordListStatus::kLoaded);
  const ColourTable set = makeColourTable(ordered, nullptr, {}, 1);
  std::vector<SearchedOpening> searched;
  for (const StoredRules& rules : storedRules()) {
    searched.push_back(searchOpening(set, rules.rules, 1, nullptr));
    if (rules.firstCosts) {
      searched.back().firstCosts = firstCostsOneByOne(set, rules.rules);
    }
  }
  EXPECT_EQ(textOf(folder.file(kStoredTablesFile)),
            storedTablesText(listHash(set.words), searched));
}

// After each word but the first, every colouring that leaves `many` words or
// more and loses a game gets the best second guess, each here found by a
// search of its own; by word in byte order, then colouring.
TEST(SearchAfterOthers, KeepsTheBestSecondWhereManyWordsAreLeft) {
  const ScratchFolder folder;
  std::ofstream(folder.file("tiny.txt"), std::ios::binary) << kTinyList;
  FiveWords ordered;
  ASSERT_EQ(loadOrdered(folder.file("tiny.txt"), ordered), WordListStatus::kLoaded);
  const ColourTable set = makeColourTable(ordered, nullptr, {}, 1);
  std::vector<std::string> words = set.words;
  std::sort(words.begin(), words.end());
  for (const OptimalRules rules : {OptimalRules{3, false}, OptimalRules{6, true}}) {
    std::vector<SearchedAfterOther> expected;
    for (const std::string& word : words) {
      for (int colouring = 0; colouring < kColourings && word != "sight"; ++colouring) {
        const auto key = static_cast<std::uint8_t>(colouring);
        std::vector<int> answers;
        for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
          if (set.colouring(set.guessId(word), answer) == key) {
            answers.push_back(static_cast<int>(answer));
          }
        }
        if (answers.size() >= 2) {
          HardRule rule;
          if (rules.hard) {
            rule.add(word, key);
          }
          OptimalSearch alone(set, rules, 1);
          const Move best = alone.best(answers, rules.turns - 1, rule);
          if (best.cost.lost > 0) {
            expected.push_back({word, key,
                                set.guesses[static_cast<std::size_t>(best.guess)],
                                best.cost});
          }
        }
      }
    }
    OptimalSearch search(set, rules, 2);
    const std::vector<SearchedAfterOther> found =
        searchAfterOthers(search, set, rules, "sight", 2, nullptr);
    ASSERT_EQ(found.size(), expected.size());
    ASSERT_GT(found.size(), 1u);
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].first, expected[i].first);
      EXPECT_EQ(found[i].colouring, expected[i].colouring) << expected[i].first;
      EXPECT_EQ(found[i].guess, expected[i].guess) << expected[i].first;
      EXPECT_EQ(found[i].cost, expected[i].cost) << expected[i].first;
    }
  }
}

// Whatever cannot be read or written is said before any search, and nothing
// is written.
TEST(WriteStoredTables, WritesNothingWhereItCannot) {
  const ScratchFolder folder;
  std::ofstream(folder.file("tiny.txt"), std::ios::binary) << kTinyList;
  const std::string list = folder.file("tiny.txt");
  const std::string missing = folder.file("missing");
  // A list of no word, and one longer than the table, are no list to search.
  const std::string empty = folder.file("empty.txt");
  std::ofstream(empty, std::ios::binary) << "";
  const std::string tooLong = folder.file("long.txt");
  std::ofstream longList(tooLong, std::ios::binary);
  for (std::size_t line = 0; line <= kTableSize; ++line) {
    longList << kTinyList;
  }
  longList.close();
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;
  } cases[] = {
      {{list}, 2, "Usage: fiveletter_stored_tables WORD_LIST SOURCE_FOLDER\n"},
      {{list, folder.path().string(), "more"},
       2,
       "Usage: fiveletter_stored_tables WORD_LIST SOURCE_FOLDER\n"},
      {{empty, folder.path().string()}, 1, "can't read a word list from " + empty},
      {{tooLong, folder.path().string()}, 1, "can't read a word list from " + tooLong},
      {{missing, folder.path().string()}, 1, "can't read a word list from " + missing},
      {{list, missing}, 1, "no folder " + missing},
      {{list, list}, 1, "no folder " + list},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(writeStoredTables(c.args, err, false), c.status) << c.said;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("the best first guess"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("costs first"), std::string::npos) << err.str();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.file(kStoredTablesFile)));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace

}  // namespace fiveletter
