#include "ranking/grade_word.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace fiveletter {

namespace {

TEST(GradeWord, RepeatedLettersAddAFifteenth) {
  // e + e/15 + r + i + e/15, divided by 5.
  EXPECT_EQ(gradeWord("eerie"), 28.3108);
  EXPECT_EQ(gradeWord("jazzy"), (1.0 + 43.31 + 1.39 + 1.39 / 15 + 9.06) / 5);
  EXPECT_NEAR(gradeWord("jazzy"), 10.9705, 1e-4);
}

TEST(GradeWord, IsSummedInPositionOrder) {
  // Same letters, other order: the sums round differently in the last bit.
  EXPECT_LT(gradeWord("stale"), gradeWord("slate"));
  EXPECT_EQ(gradeWord("slate"), (((29.23 + 27.98) + 43.31) + 35.43 + 56.88) / 5.0);
  EXPECT_EQ(gradeWord("later"), gradeWord("alert"));
  EXPECT_EQ(gradeWord("alter"), gradeWord("alert"));
  EXPECT_NEAR(gradeWord("alert"), 40.448, 1e-12);
}

TEST(GradeWord, OnlyLowerCaseLettersOfTheFirstFiveScore) {
  EXPECT_EQ(gradeWord("CRANE"), 0.0);
  EXPECT_EQ(gradeWord("12-!."), 0.0);
  EXPECT_EQ(gradeWord(""), 0.0);
  EXPECT_EQ(gradeWord("cRANE"), 23.13 / 5.0);
  EXPECT_EQ(gradeWord("ab"), (43.31 + 10.56) / 5.0);
  EXPECT_EQ(gradeWord("cranezzzz"), gradeWord("crane"));
  EXPECT_EQ(gradeWord("\xe9t\xe9s"), (35.43 + 29.23) / 5.0);
}

TEST(GradeWord, CapitalsDoNotCountAsSeen) {
  // The capital A neither scores nor makes the later a a repeat.
  EXPECT_EQ(gradeWord("Aa"), 43.31 / 5.0);
}

TEST(GradeWord, EachLetterHasItsOwnWeight) {
  // One letter alone grades its weight divided by 5.
  const std::pair<char, double> kWeights[] = {
      {'a', 43.31}, {'b', 10.56}, {'c', 23.13}, {'d', 17.25}, {'e', 56.88}, {'f', 9.24},
      {'g', 12.59}, {'h', 15.31}, {'i', 38.45}, {'j', 1.0},   {'k', 5.61},  {'l', 27.98},
      {'m', 15.36}, {'n', 33.92}, {'o', 36.51}, {'p', 16.14}, {'q', 1.0},   {'r', 38.64},
      {'s', 29.23}, {'t', 35.43}, {'u', 18.51}, {'v', 5.13},  {'w', 6.57},  {'x', 1.48},
      {'y', 9.06},  {'z', 1.39},
  };
  for (const auto& [letter, weight] : kWeights) {
    EXPECT_EQ(gradeWord(std::string(1, letter)), weight / 5.0) << letter;
  }
}

}  // namespace

}  // namespace fiveletter
