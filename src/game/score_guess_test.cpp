#include "game/score_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/colours.h"
#include "testing/case_name.h"

namespace fiveletter {

namespace {

using namespace std::string_literals;

struct ScoreCase {
  const char* name;
  std::string guess;  // strings, so that a word may hold a NUL byte
  std::string answer;
  TurnCodes codes;
};

class ScoreGuessTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreGuessTest, ColoursAsTheGameDoes) {
  EXPECT_EQ(scoreGuess(GetParam().guess, GetParam().answer), GetParam().codes);
}

const ScoreCase kCases[] = {
    {"AllGreen", "crane", "crane", {1, 1, 1, 1, 1}},
    {"AllGrey", "fuzzy", "crane", {3, 3, 3, 3, 3}},
    {"GreenAndYellows", "slate", "least", {2, 2, 1, 2, 2}},
    // Two copies guessed, both in the answer: both coloured.
    {"TwoCopiesBothYellow", "eerie", "steel", {2, 2, 3, 3, 3}},
    // A green takes its copy before any yellow does.
    {"GreenBeforeEarlierYellow", "melee", "steel", {3, 2, 2, 1, 3}},
    // One copy in the answer: the first surplus copy is yellow, the next grey.
    {"SurplusCopyGrey", "speed", "abide", {3, 3, 2, 3, 2}},
    {"SurplusAfterGreen", "geese", "those", {3, 3, 3, 1, 1}},
    // Words of other lengths, as a list of the wrong shape may hold: only
    // the positions both words have can match.
    {"ShortAnswer", "crane", "ca", {1, 3, 2, 3, 3}},
    {"ShortGuess", "ab", "crane", {2, 3, 3, 3, 3}},
    {"LongWordsCountFiveLetters", "cranes", "slates", {3, 3, 1, 3, 1}},
    // A NUL byte in the guess past the end of the answer is no green, though
    // the answer's string ends in one there; it may still be yellow for a NUL
    // the answer holds.
    {"NulPastTheAnswersEnd", "ab\0"s, "ab", {1, 1, 3, 3, 3}},
    {"NulsPastTheAnswersEnd", "ab\0\0\0"s, "ab", {1, 1, 3, 3, 3}},
    {"NulAfterAGreenNul", "b\0\0"s, "a\0"s, {3, 1, 3, 3, 3}},
    {"NulYellowPastTheAnswersEnd", "ab\0"s, "\0a"s, {2, 3, 2, 3, 3}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScoreGuessTest, testing::ValuesIn(kCases), CaseName());

}  // namespace

}  // namespace fiveletter
