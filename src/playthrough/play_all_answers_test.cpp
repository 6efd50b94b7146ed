// Plays every word of the shipped list as the answer, one game at a time
// through the guess loop with the game's own colours: the assistant must never
// rule the answer out, every answer it announces must be right, and the game
// tree must count exactly what the games one by one count.
#include "playthrough/play_all_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playthrough/load_ordered.h"
#include "playthrough/play_game.h"
#include "words/live_words.h"

namespace {

struct FirstGuessCase {
  const char* firstGuess;
  Tally expected;  // written down from an earlier run, not computed here
};

void PrintTo(const FirstGuessCase& c, std::ostream* os) {
  *os << c.firstGuess;
}

class PlayAllAnswersTest : public testing::TestWithParam<FirstGuessCase> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(loadOrdered(FIVELETTER_SHIPPED_LIST, ordered_));
    ASSERT_EQ(countLiveWords(ordered_), static_cast<int>(kTableSize));
  }
  static FiveWords ordered_;
};

FiveWords PlayAllAnswersTest::ordered_;

TEST_P(PlayAllAnswersTest, MatchesEveryGameThroughTheGuessLoop) {
  std::vector<std::string> ruledOut, wronglyAnnounced;
  Tally oneByOne;
  for (const std::string& answer : ordered_) {
    const GameResult game = playGame(ordered_, answer, GetParam().firstGuess);
    if (game.answerRuledOut) {
      ruledOut.push_back(answer);
    }
    if (!game.announced.empty() && game.announced != answer) {
      wronglyAnnounced.push_back(answer + " as " + game.announced);
    }
    oneByOne.add(guessesToWin(game, answer));
  }
  EXPECT_EQ(ruledOut, std::vector<std::string>());
  EXPECT_EQ(wronglyAnnounced, std::vector<std::string>());
  const Tally tree = playAllAnswers(ordered_, GetParam().firstGuess);
  EXPECT_EQ(tree.wonIn, oneByOne.wonIn);
  EXPECT_EQ(tree.lost, oneByOne.lost);
  EXPECT_EQ(tree.guesses, oneByOne.guesses);
  // The figures pin the letter weights and the word list: a change to either
  // changes the order of suggestions, and so how the games go.
  EXPECT_EQ(tree.wonIn, GetParam().expected.wonIn);
  EXPECT_EQ(tree.lost, GetParam().expected.lost);
  EXPECT_EQ(tree.guesses, GetParam().expected.guesses);
}

// The best first guess (slant), two more openers of common letters (crane,
// slate), one with a repeated letter (geese), and the assistant's own first
// suggestion (fuzzy). Games won in 1 to 6, games lost, guesses of games won.
const FirstGuessCase kFirstGuesses[] = {
    {"slant", {{1, 130, 524, 750, 588, 252}, 66, 9285}},
    {"crane", {{1, 141, 537, 733, 521, 229}, 149, 8805}},
    {"geese", {{1, 51, 251, 559, 622, 496}, 331, 9178}},
    {"fuzzy", {{1, 31, 170, 422, 617, 609}, 461, 9000}},
    {"slate", {{1, 148, 560, 726, 527, 250}, 99, 9016}},
};

INSTANTIATE_TEST_SUITE_P(ShippedList, PlayAllAnswersTest,
                         testing::ValuesIn(kFirstGuesses),
                         [](const testing::TestParamInfo<FirstGuessCase>& test) {
                           return std::string(test.param.firstGuess);
                         });

}  // namespace
