/*
 * Checks the three table queries on a table with gaps, a blank one and one whose only word is in
 * the last slot.
 */
#include "words/live_words.h"

#include <gtest/gtest.h>

#include "testing/test_table.h"

namespace fiveletter {

namespace {

TEST(LiveWords, CountFirstAndWordsSkipBlankSlots) {
  const FiveWords table = tableOf({"", "", "crane", "", "slate"});
  EXPECT_EQ(countLiveWords(table), 2);
  EXPECT_EQ(firstLiveSlot(table), 2u);
  EXPECT_EQ(liveWords(table), (std::vector<std::string>{"crane", "slate"}));
}

TEST(LiveWords, AllBlankTableHasNoFirstSlot) {
  const FiveWords table;
  EXPECT_EQ(countLiveWords(table), 0);
  // This value is one past the last slot, so a caller must compare it with kTableSize before using
  // it as an index.
  EXPECT_EQ(firstLiveSlot(table), kTableSize);
  EXPECT_TRUE(liveWords(table).empty());
}

TEST(LiveWords, LastSlotAloneIsFound) {
  FiveWords table;
  table[kTableSize - 1] = "crane";
  EXPECT_EQ(countLiveWords(table), 1);
  EXPECT_EQ(firstLiveSlot(table), kTableSize - 1);
  EXPECT_EQ(liveWords(table), std::vector<std::string>{"crane"});
}

}  // namespace

}  // namespace fiveletter
