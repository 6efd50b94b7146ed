// Games on a tiny list, worked out by hand, pin how games are counted: both
// played one by one through the guess loop and all at once as a game tree.
#include "playthrough/play_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playthrough/play_all_answers.h"
#include "playthrough/tiny_list.h"
#include "ranking/sort_by_grade.h"
#include "words/test_table.h"

namespace {

struct HandCase {
  const char* firstGuess;
  const char* answer;
  int guessesToWin;  // 0: lost
};

void PrintTo(const HandCase& c, std::ostream* os) {
  *os << c.firstGuess << " for " << c.answer;
}

const HandCase kHandCases[] = {
    // From tight, every -ight answer but tight itself scores 3 1 1 1 1, which
    // rules out tight and crane; each later suggestion rules out only itself.
    {"tight", "tight", 1},  // the first guess is the answer
    {"tight", "crane", 2},  // all grey leaves crane alone, announced after guess 1
    {"tight", "wight", 2},  // then wight is typed: the second guess is the answer
    {"tight", "light", 6},  // typed as the sixth guess
    // After guesses tight, wight, fight, bight, might and light only sight is
    // left, announced after the sixth guess: no guess is left to type it.
    {"tight", "sight", 0},
    // From crane, every -ight answer is all grey, which rules out crane only;
    // then tight, wight, fight, bight and might are typed as guesses 2 to 6.
    {"crane", "crane", 1},
    {"crane", "might", 6},
    {"crane", "light", 0},  // light and sight still left after six guesses
    {"crane", "sight", 0},
};

class HandCountedTest : public testing::TestWithParam<HandCase> {};

TEST_P(HandCountedTest, GameThroughTheGuessLoopCountsAsTheGame) {
  const HandCase& c = GetParam();
  const GameResult game = playGame(tinyList(), c.answer, c.firstGuess);
  EXPECT_EQ(guessesToWin(game, c.answer), c.guessesToWin);
  EXPECT_FALSE(game.answerRuledOut);
}

INSTANTIATE_TEST_SUITE_P(TinyList, HandCountedTest, testing::ValuesIn(kHandCases));

TEST(PlayAllAnswers, CountsTheTinyListAsWorkedOutByHand) {
  const FiveWords ordered = tinyList();
  // From tight: won in 1 (tight), 2 (crane, wight), 3 (fight), 4 (bight),
  // 5 (might) and 6 (light); sight is lost. Mean 23 / 7.
  const Tally tight = playAllAnswers(ordered, "tight");
  EXPECT_EQ(tight.wonIn, (std::array<int, kTurns>{1, 2, 1, 1, 1, 1}));
  EXPECT_EQ(tight.lost, 1);
  EXPECT_EQ(tight.guesses, 23);
  // From crane: crane in 1, then tight to might in 2 to 6; light and sight lost.
  const Tally crane = playAllAnswers(ordered, "crane");
  EXPECT_EQ(crane.wonIn, (std::array<int, kTurns>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(crane.lost, 2);
  EXPECT_EQ(crane.guesses, 21);
}

TEST(PlayAllAnswers, PlaysOnlyLiveWordsAsAnswers) {
  // Blank slots are no answers: a short list plays as many games as words.
  FiveWords ordered = tableOf({"", "crane", "", "slate"});
  sortByGrade(ordered);
  const Tally tally = playAllAnswers(ordered, "crane");
  EXPECT_EQ(tally.won() + tally.lost, 2);
  EXPECT_EQ(tally.wonIn[0], 1);  // crane
  EXPECT_EQ(tally.wonIn[1], 1);  // slate, announced after crane
}

TEST(PlayAllAnswers, SurvivesWordsOfOtherLengths) {
  // A list of the wrong shape is played without reading past any word.
  FiveWords ordered = tableOf({"ab", "crane", "cranes", "c"});
  sortByGrade(ordered);
  const Tally tally = playAllAnswers(ordered, "crane");
  EXPECT_EQ(tally.won() + tally.lost, 4);
}

}  // namespace
