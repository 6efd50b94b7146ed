/*
 * Runs eliminateWords on small tables and checks the count returned, the words left and that no
 * word has changed slot. Each case goes from kCases through tableOf into a fresh FiveWords whose
 * remaining slots are blank, so the cases also show how blank slots are treated. Separate tests
 * cover a repeated call and the last slot.
 */
#include "words/eliminate_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/case_name.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

using Words = std::vector<std::string>;

struct EliminateCase {
  const char* name;
  Words table;
  char letter;
  int startPos, endPos;
  bool removeIfFound;
  // Counts slots, not matches: a word holding the letter twice adds one, and a slot that was
  // already blank adds nothing.
  int removed;
  Words left;
};

class EliminateWordsTest : public testing::TestWithParam<EliminateCase> {};

TEST_P(EliminateWordsTest, BlanksFailingWordsAndCountsThem) {
  const EliminateCase& c = GetParam();
  FiveWords table = tableOf(c.table);
  EXPECT_EQ(eliminateWords(table, c.letter, c.startPos, c.endPos, c.removeIfFound),
            c.removed);
  EXPECT_EQ(liveWords(table), c.left);
  // Blanked slots stay where they were: nothing moves up into them.
  for (std::size_t i = 0; i < c.table.size(); ++i) {
    // Both outcomes pass because the check of live words above already settles which words
    // survive; this one fails when a word turns up in another word's slot.
    EXPECT_TRUE(table[i].empty() || table[i] == c.table[i]) << "slot " << i;
  }
}

// In BlankSlotsNeverCounted only doubt lacks an a, giving 1. The 2309 blank slots hold no a
// either, so without the loader-independent skip of empty strings in eliminateWords the count
// would be 2310. An empty range finds no letter, so it removes nothing when removeIfFound is true
// and every live word when it is false.
const EliminateCase kCases[] = {
    {"AnywhereKeepFound", {"crane", "slate"}, 'a', 0, 5, false, 0, {"crane", "slate"}},
    {"AnywhereKeepFoundRemovesLacking",
     {"crane", "doubt", "slate"},
     'a',
     0,
     5,
     false,
     1,
     {"crane", "slate"}},
    {"AnywhereRemoveFound", {"crane", "doubt", "slate"}, 'a', 0, 5, true, 2, {"doubt"}},
    {"AtPositionRemoveFound", {"crane", "slate"}, 'c', 0, 1, true, 1, {"slate"}},
    {"AtPositionKeepFound", {"crane", "slate"}, 'e', 4, 5, false, 0, {"crane", "slate"}},
    {"AtPositionOnlyThatPosition", {"crane", "ocean"}, 'c', 0, 1, false, 1, {"crane"}},
    {"LetterTwiceCountedOnce", {"eerie", "crane"}, 'e', 0, 5, true, 2, {}},
    {"BlankSlotsNeverCounted",
     {"", "crane", "", "doubt"},
     'a',
     0,
     5,
     false,
     1,
     {"crane"}},
    {"AllBlankTable", {}, 'a', 0, 5, false, 0, {}},
    {"CaseSensitive", {"CRANE", "crane"}, 'c', 0, 5, true, 1, {"CRANE"}},
    {"EmptyRangeRemoveFoundKeepsAll",
     {"crane", "slate"},
     'a',
     3,
     3,
     true,
     0,
     {"crane", "slate"}},
    {"EmptyRangeKeepFoundRemovesAll", {"crane", "slate"}, 'a', 3, 3, false, 2, {}},
    // Only the five letters count: a sixth byte is printed but never tested.
    {"SixthByteIgnored", {"cranes", "slate"}, 's', 0, 5, true, 1, {"cranes"}},
    // A range past the fifth position still examines only positions 0 to 4.
    {"RangePastFiveStopsAtFive", {"cranes", "slate"}, 's', 0, 6, true, 1, {"cranes"}},
    {"RangePastFiveKeepFound", {"cranes", "slate"}, 's', 5, 7, false, 2, {}},
    // Positions past the end of a short word hold no letter.
    {"ShortWordHasNoLetterPastEnd", {"ca", "crane"}, 'e', 4, 5, false, 1, {"crane"}},
    {"ShortWordAnywhere", {"ca", "crane"}, 'n', 0, 5, true, 1, {"ca"}},
    // Bytes that are not letters are matched like any other.
    {"NulByteMatchesOnlyNul",
     {std::string("ab\0de", 5), "crane"},
     '\0',
     0,
     5,
     true,
     1,
     {"crane"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EliminateWordsTest, testing::ValuesIn(kCases),
                         CaseName());

TEST(EliminateWords, RepeatedCallRemovesNothingMore) {
  FiveWords table = tableOf({"crane", "doubt", "slate", "eerie"});
  // Three of the four words, crane, slate and eerie, have e at position 4; the second call finds
  // those slots blank and doubt still passing.
  EXPECT_EQ(eliminateWords(table, 'e', 4, 5, true), 3);
  EXPECT_EQ(eliminateWords(table, 'e', 4, 5, true), 0);
  EXPECT_EQ(liveWords(table), Words({"doubt"}));
}

TEST(EliminateWords, ReachesTheLastSlot) {
  FiveWords table;
  table[kTableSize - 1] = "crane";
  EXPECT_EQ(eliminateWords(table, 'c', 0, 5, true), 1);
  EXPECT_TRUE(table[kTableSize - 1].empty());
}

}  // namespace

}  // namespace fiveletter
