/*
 * Checks the colour table against the game's own scoring, pair by pair, so that the quick way of
 * colouring five-letter words cannot drift from scoreGuess. The tests also pin how guesses are
 * numbered: live words first, then the extra ones. Answers are passed in by two tests and left
 * null by one, where the live words serve.
 */
#include "game/colour_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/colouring.h"
#include "game/score_guess.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/test_table.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

TEST(ColourTable, HoldsTheGamesColoursForEveryGuessAndAnswer) {
  FiveWords table = tableOf({"slate", "", "crane", "geese", "rover"});
  sortByGrade(table);
  // night is an answer and an extra guess but not in the list, so equal strings must get equal
  // numbers across both lists.
  const std::vector<std::string> answers = {"crane", "night", "geese"};
  const ColourTable set =
      makeColourTable(table, &answers, {"night", "crane", "night"}, 3);
  // Live words in table order, then the extra guesses the list lacks, once.
  ASSERT_EQ(set.words.size(), 4u);
  // Four live words and night, which is asked for twice but added once; crane is already there.
  ASSERT_EQ(set.guesses.size(), 5u);
  EXPECT_EQ(set.guesses.back(), "night");
  EXPECT_EQ(set.guessId("crane"),
            static_cast<int>(std::find(set.words.begin(), set.words.end(), "crane") -
                             set.words.begin()));
  EXPECT_EQ(set.guessId("fuzzy"), -1);
  for (std::size_t g = 0; g < set.guesses.size(); ++g) {
    for (std::size_t a = 0; a < answers.size(); ++a) {
      const bool same = set.guesses[g] == answers[a];
      EXPECT_EQ(set.guessWord[g] == set.answerWord[a], same);
      EXPECT_EQ(set.colouring(static_cast<int>(g), a),
                colouringKey(scoreGuess(set.guesses[g], answers[a])));
    }
  }
}

// An extra guess the list holds, its first word included, is guessed by that
// word's own number; only the words it lacks are added, each once, in order.
TEST(ColourTable, AddsOnlyTheExtraGuessesTheListLacks) {
  const FiveWords ordered = tinyList();  // tight first, crane last
  const std::vector<std::string> words = liveWords(ordered);
  // The cases name the first and last word to try both ends of the numbering, number 0 included.
  ASSERT_EQ(words.front(), "tight");
  ASSERT_EQ(words.back(), "crane");
  const struct {
    std::vector<std::string> extras;
    std::vector<std::string> added;
  } cases[] = {
      {{}, {}},
      {{"tight"}, {}},
      {{"crane", "tight", "sight"}, {}},
      {{"tight", "night", "tight", "night"}, {"night"}},
      {{"night", "crane", "fuzzy", "tight", "fuzzy"}, {"night", "fuzzy"}},
  };
  for (const auto& c : cases) {
    const ColourTable set = makeColourTable(ordered, nullptr, c.extras, 1);
    std::vector<std::string> expected = words;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(set.guesses, expected) << testing::PrintToString(c.extras);
    for (const std::string& extra : c.extras) {
      const auto inList = std::find(words.begin(), words.end(), extra);
      // Added words are skipped here; the comparison of the whole guess list has already fixed
      // their places.
      if (inList != words.end()) {
        EXPECT_EQ(set.guessId(extra), static_cast<int>(inList - words.begin())) << extra;
      }
    }
  }
}

TEST(ColourTable, ColoursRepeatedLettersAndOddWordsAsTheGameDoes) {
  // Words of five letters a to z take a shortcut; the others, scoreGuess.
  const std::vector<std::string> words = {"geese", "eerie", "speed", "abbey", "babes",
                                          "error", "sassy", "esses", "rover", "CRANE",
                                          "cran",  "crane", "ee",    "crate!"};
  FiveWords table = tableOf(words);
  const ColourTable set = makeColourTable(table, &words, {}, 2);
  for (std::size_t g = 0; g < set.guesses.size(); ++g) {
    for (std::size_t a = 0; a < words.size(); ++a) {
      // For example geese against eerie: g grey, e green, e yellow, s grey, e green, which is 2 +
      // 0 + 9 + 54 + 0 = 65.
      EXPECT_EQ(set.colouring(static_cast<int>(g), a),
                colouringKey(scoreGuess(set.guesses[g], words[a])))
          << set.guesses[g] << " against " << words[a];
    }
  }
}

}  // namespace

}  // namespace fiveletter
