#include "guessloop/apply_feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/score_guess.h"
#include "testing/case_name.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

using namespace std::string_literals;

using Words = std::vector<std::string>;

const Words kWords = {"crane", "ocean", "coast", "slate", "eerie",
                      "steel", "melee", "tepid", "river", "cocoa"};

struct FeedbackCase {
  const char* name;
  std::string guess;
  TurnCodes codes;
  Words left;
};

class ApplyFeedbackTest : public testing::TestWithParam<FeedbackCase> {};

TEST_P(ApplyFeedbackTest, LeavesWordsThatFitTheColours) {
  const FeedbackCase& c = GetParam();
  FiveWords table = tableOf(kWords);
  const int removed = applyFeedback(table, c.guess, c.codes);
  EXPECT_EQ(liveWords(table), c.left);
  EXPECT_EQ(removed, static_cast<int>(kWords.size() - c.left.size()));
}

const FeedbackCase kCases[] = {
    {"GreenFirstLetter", "cxxxx", {1, 0, 0, 0, 0}, {"crane", "coast", "cocoa"}},
    {"YellowFirstLetter", "cxxxx", {2, 0, 0, 0, 0}, {"ocean"}},
    {"GreyLetter", "xxxxe", {0, 0, 0, 0, 3}, {"coast", "cocoa"}},
    {"NoCodes", "crane", {0, 4, -1, 9, 2147483647}, kWords},
    {"WholeTurn", "slate", {3, 3, 2, 3, 2}, {"ocean"}},
    // A letter guessed twice, one copy green and the surplus copy grey: the
    // answer has it once, so grey only rules out this position.
    {"SurplusCopyGreyAfterGreen", "exexx", {1, 0, 3, 0, 0}, {"eerie"}},
    {"SurplusCopyGreyAfterYellow", "xeexx", {0, 2, 3, 0, 0}, {"crane", "slate", "river"}},
    {"SurplusCopyGreyBeforeGreen", "xexxe", {0, 3, 0, 0, 1}, {"crane", "slate"}},
    // A grey copy only counts as surplus when the other copy was found.
    {"BothCopiesGrey", "eexxx", {3, 3, 0, 0, 0}, {"coast", "cocoa"}},
    {"OtherCopyIgnoredCode", "eexxx", {9, 3, 0, 0, 0}, {"coast", "cocoa"}},
    {"ShortGuessIgnoresCodesPastItsEnd", "co", {1, 1, 3, 3, 3}, {"coast", "cocoa"}},
    {"CaseSensitive", "Cxxxx", {1, 0, 0, 0, 0}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ApplyFeedbackTest, testing::ValuesIn(kCases), CaseName());

TEST(ApplyFeedback, KeepsTheAnswerAfterTheGamesColours) {
  // Every guess against every answer, in words shorter and longer than five
  // letters and with NUL bytes: the guess loop's own elimination, given the
  // colours of the guess, must leave the answer live.
  const std::vector<std::string> words = {
      "crane",  "ca",  "ab",     "ab\0"s, "ab\0\0\0"s, "a\0"s, "\0a"s,
      "b\0\0"s, "abx", "cranes", "c",     "eerie",     "ee",   "CRANE"};
  for (const std::string& guess : words) {
    for (const std::string& answer : words) {
      FiveWords table = tableOf({answer});
      applyFeedback(table, guess, scoreGuess(guess, answer));
      EXPECT_EQ(table[0], answer) << testing::PrintToString(guess) << " against "
                                  << testing::PrintToString(answer);
    }
  }
}

}  // namespace

}  // namespace fiveletter
