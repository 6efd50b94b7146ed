// The words that fit the colours so far, by the game's rule, repeated
// letters included.
#include "game/answers_that_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

TEST(AnswersThatFit, RepeatedLetterYellowOnceCountsOnTheShippedList) {
  // One l of llama is yellow, the other grey: the answer holds exactly one l,
  // not first, and no a or m.
  const std::vector<std::string> words = liveWords(shippedOrdered());
  const std::vector<int> fit = answersThatFit(words, {{"llama", {2, 3, 3, 3, 3}}});
  EXPECT_EQ(fit.size(), 135u);
  for (int w : fit) {
    const std::string& word = words[static_cast<std::size_t>(w)];
    EXPECT_EQ(std::count(word.begin(), word.end(), 'l'), 1) << word;
    EXPECT_NE(word[0], 'l') << word;
  }
}

TEST(AnswersThatFit, EveryTurnMustFitAndNumbersAscend) {
  const std::vector<std::string> words = {"geese", "eerie", "steel", "melee", "crane"};
  // Against geese and melee alike, eerie's first e is yellow, its last green.
  EXPECT_EQ(answersThatFit(words, {{"eerie", {2, 1, 3, 3, 1}}}),
            (std::vector<int>{0, 3}));
  // melee's second e is yellow against geese, green against melee.
  EXPECT_EQ(
      answersThatFit(words, {{"eerie", {2, 1, 3, 3, 1}}, {"melee", {3, 1, 3, 2, 1}}}),
      std::vector<int>{0});
  EXPECT_EQ(answersThatFit(words, {{"slate", {2, 3, 3, 3, 1}}}), std::vector<int>{0});
  EXPECT_EQ(answersThatFit(words, {{"slate", {3, 3, 3, 3, 1}}}), std::vector<int>{1});
  EXPECT_TRUE(
      answersThatFit(words, {{"slate", {3, 3, 3, 3, 1}}, {"eerie", {1, 1, 1, 1, 2}}})
          .empty());
  EXPECT_EQ(answersThatFit(words, {}).size(), words.size());
}

}  // namespace

}  // namespace fiveletter
