#include "guessloop/load_ordered.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/case_name.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

struct LoadCase {
  const char* name;
  std::string file;
  WordListStatus status;
};

class LoadOrderedTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadOrderedTest, OrdersEveryListThatCouldBeRead) {
  std::istringstream wordList(GetParam().file);
  FiveWords table;
  EXPECT_EQ(loadOrdered(wordList, table), GetParam().status);
  // In file order crane would come first; ordered, the lowest grade does.
  EXPECT_EQ(liveWords(table), (std::vector<std::string>{"fuzzy", "slate", "crane"}));
}

// Blank lines fill the table up to its last slot; a line of text follows.
const std::string kPastTheTable = std::string(kTableSize - 3, '\n') + "extra\n";

const LoadCase kCases[] = {
    {"WholeList", "crane\nslate\nfuzzy\n", WordListStatus::kLoaded},
    {"ListLongerThanTheTable", "crane\nslate\nfuzzy\n" + kPastTheTable,
     WordListStatus::kLoadedWithExtraLines},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadOrderedTest, testing::ValuesIn(kCases), CaseName());

TEST(LoadOrdered, FileThatCannotBeReadIsLeftBlank) {
  FiveWords table;
  EXPECT_EQ(loadOrdered("no such folder/fivewords.txt", table),
            WordListStatus::kUnreadable);
  EXPECT_EQ(countLiveWords(table), 0);
}

}  // namespace

}  // namespace fiveletter
