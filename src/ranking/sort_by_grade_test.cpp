/*
 * Checks sortByGrade against exact expected orders and against a plain exchange sort that serves
 * as the reference. Exact order matters because the sort is not stable: tied words can change
 * places, and the result for them depends on every exchange made.
 */
#include "ranking/sort_by_grade.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ranking/grade_word.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

using Words = std::vector<std::string>;

// The exchange sort done the plain way, moving whole words at every exchange.
// sortByGrade must give exactly this order, ties and blank slots included.
void referenceSort(FiveWords& fiveWords) {
  std::vector<double> grades;
  for (const std::string& word : fiveWords) {
    grades.push_back(word.empty() ? 0.0 : gradeWord(word));
  }
  for (std::size_t k = 0; k < kTableSize; ++k) {
    for (std::size_t l = k + 1; l < kTableSize; ++l) {
      // Must stay strictly greater, since exchanging equal grades would change the order of ties.
      if (grades[k] > grades[l]) {
        std::swap(grades[k], grades[l]);
        std::string tempWord = fiveWords[k];
        fiveWords[k] = fiveWords[l];
        fiveWords[l] = tempWord;
      }
    }
  }
}

void expectSameOrderAsReference(const FiveWords& table) {
  FiveWords expected = table, got = table;
  referenceSort(expected);
  sortByGrade(got);
  EXPECT_EQ(got, expected);
}

TEST(SortByGrade, TiedWordsEndAsTheExchangeLoopLeavesThem) {
  FiveWords table = tableOf({"alert", "later", "jazzy"});
  sortByGrade(table);
  // With just these three slots, jazzy would change places with alert, leaving later ahead of
  // alert. Each blank slot after them adds a pass that flips the tied pair again, so their order
  // depends on the table size.
  EXPECT_EQ(liveWords(table), Words({"jazzy", "later", "alert"}));
  // The blank slots, graded 0.0, come first.
  EXPECT_EQ(firstLiveSlot(table), kTableSize - 3);
}

TEST(SortByGrade, CapitalsComeBeforeLowerCase) {
  FiveWords table = tableOf({"slate", "fuzzy", "CRANE", "jazzy"});
  sortByGrade(table);
  // Capitals add no weight, so CRANE grades 0.0 like a blank slot; fuzzy grades about 7.66 and
  // jazzy about 10.97.
  EXPECT_EQ(liveWords(table), Words({"CRANE", "fuzzy", "jazzy", "slate"}));
}

TEST(SortByGrade, AscendingFullTableIsLeftUnchanged) {
  FiveWords ascending = shippedList();
  sortByGrade(ascending);
  FiveWords sortedAgain = ascending;
  sortByGrade(sortedAgain);
  EXPECT_EQ(sortedAgain, ascending);
  // Shows that the first sort did move words, so a sort that did nothing could not pass.
  EXPECT_NE(ascending, shippedList());
}

TEST(SortByGrade, KeepsEveryWordAndEveryBlankSlot) {
  FiveWords table = tableOf({"crane", "", "slate", "", "", "eerie", "CRANE"});
  sortByGrade(table);
  EXPECT_EQ(countLiveWords(table), 4);
  EXPECT_EQ(liveWords(table), Words({"CRANE", "eerie", "slate", "crane"}));
}

TEST(SortByGrade, MatchesThePlainExchangeSortWithBlanksAndTies) {
  // Holds a three-way tie (alert, later, alter), and capitals that tie with the blank slots at
  // 0.0.
  FiveWords table = tableOf({"alert", "", "later", "CRANE", "alter", "", "slate", "stale",
                             "ab", "", "jazzy", "QUIZZ", "eerie"});
  expectSameOrderAsReference(table);
}

TEST(SortByGrade, MatchesThePlainExchangeSortOnTheShippedList) {
  expectSameOrderAsReference(shippedList());
}

}  // namespace

}  // namespace fiveletter
