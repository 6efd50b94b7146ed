// Games on a tiny list, worked out by hand, pin how games are counted: both
// played one by one through the guess loop and all at once as a game tree.
#include "testing/play_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gametree/tree_walk.h"
#include "ranking/sort_by_grade.h"
#include "testing/test_table.h"
#include "testing/tiny_list.h"

namespace {

struct HandCase {
  std::vector<std::string> opening;
  const char* answer;
  int guessesToWin;  // 0: lost
};

void PrintTo(const HandCase& c, std::ostream* os) {
  for (const std::string& guess : c.opening) {
    *os << guess << " ";
  }
  *os << "for " << c.answer;
}

// The game tree's count of the one game, with `answer` as the only answer.
int treeGuessesToWin(const FiveWords& ordered, const std::vector<std::string>& opening,
                     const std::string& answer) {
  const std::vector<std::string> answers = {answer};
  const GameSet set = makeGameSet(ordered, &answers, opening, 1);
  Tally tally;
  TreeWalker(set).playOpening(set.guessIds(opening), tally);
  EXPECT_EQ(tally.won() + tally.lost, 1);
  return tally.won() == 0 ? 0 : static_cast<int>(tally.guesses);
}

const HandCase kHandCases[] = {
    // From tight, every -ight answer but tight itself scores 3 1 1 1 1, which
    // rules out tight and crane; each later suggestion rules out only itself.
    {{"tight"}, "tight", 1},  // the first guess is the answer
    {{"tight"}, "crane", 2},  // all grey leaves crane alone, announced after guess 1
    {{"tight"}, "wight", 2},  // then wight is typed: the second guess is the answer
    {{"tight"}, "light", 6},  // typed as the sixth guess
    // After guesses tight, wight, fight, bight, might and light only sight is
    // left, announced after the sixth guess: no guess is left to type it.
    {{"tight"}, "sight", 0},
    // From crane, every -ight answer is all grey, which rules out crane only;
    // then tight, wight, fight, bight and might are typed as guesses 2 to 6.
    {{"crane"}, "crane", 1},
    {{"crane"}, "might", 6},
    {{"crane"}, "light", 0},  // light and sight still left after six guesses
    {{"crane"}, "sight", 0},
    // Openings. The second guess is the answer.
    {{"crane", "light"}, "light", 2},
    // crane leaves every -ight word; light's grey l rules out light, and the
    // suggestions tight, wight, fight and bight take guesses 3 to 6.
    {{"crane", "light"}, "bight", 6},
    {{"crane", "light"}, "sight", 0},
    // The answer is announced after tight, in the middle of the opening: the
    // player types crane next instead of the opening's sight.
    {{"tight", "sight", "light"}, "crane", 2},
    // A guess the list lacks, and no word at all: its greys rule out five
    // -ight words at once, tight is suggested, and sight announced after it.
    {{"flwmb"}, "sight", 3},
    // Answers the list lacks: the assistant can never suggest night, so only
    // an opening that types it wins.
    {{"tight"}, "night", 0},
    {{"tight", "night"}, "night", 2},
    {{"tight", "wight", "fight", "night"}, "night", 4},
    // ... and when every word is ruled out the assistant gives up.
    {{"crane"}, "abcde", 0},
};

class HandCountedTest : public testing::TestWithParam<HandCase> {};

TEST_P(HandCountedTest, GameThroughTheGuessLoopAndTheTreeCountAsTheGame) {
  const HandCase& c = GetParam();
  const GameResult game = playGame(tinyList(), c.answer, c.opening);
  EXPECT_EQ(guessesToWin(game, c.answer), c.guessesToWin);
  EXPECT_EQ(treeGuessesToWin(tinyList(), c.opening, c.answer), c.guessesToWin);
}

INSTANTIATE_TEST_SUITE_P(TinyList, HandCountedTest, testing::ValuesIn(kHandCases));

TEST(TreeWalker, CountsTheTinyListAsWorkedOutByHand) {
  const FiveWords ordered = tinyList();
  const GameSet set = makeGameSet(ordered, nullptr, {}, 1);
  TreeWalker walker(set);
  // From tight: won in 1 (tight), 2 (crane, wight), 3 (fight), 4 (bight),
  // 5 (might) and 6 (light); sight is lost. Mean 23 / 7.
  Tally tight;
  walker.playOpening({set.guessId("tight")}, tight);
  EXPECT_EQ(tight.wonIn, (std::array<int, kTurns>{1, 2, 1, 1, 1, 1}));
  EXPECT_EQ(tight.lost, 1);
  EXPECT_EQ(tight.guesses, 23);
  // From crane: crane in 1, then tight to might in 2 to 6; light and sight lost.
  Tally crane;
  walker.playOpening({set.guessId("crane")}, crane);
  EXPECT_EQ(crane.wonIn, (std::array<int, kTurns>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(crane.lost, 2);
  EXPECT_EQ(crane.guesses, 21);
}

TEST(TreeWalker, PlaysOnlyLiveWordsAsAnswers) {
  // Blank slots are no answers: a short list plays as many games as words.
  FiveWords ordered = tableOf({"", "crane", "", "slate"});
  sortByGrade(ordered);
  const GameSet set = makeGameSet(ordered, nullptr, {}, 1);
  Tally tally;
  TreeWalker(set).playOpening({set.guessId("crane")}, tally);
  EXPECT_EQ(tally.wonIn, (std::array<int, kTurns>{1, 1, 0, 0, 0, 0}));  // crane, slate
  EXPECT_EQ(tally.lost, 0);
}

TEST(TreeWalker, SurvivesWordsOfOtherLengths) {
  // A list of the wrong shape is played without reading past any word, and
  // as the guess loop plays it: crane and cranes grade alike and colour alike
  // over five letters, so one of them is never told apart from the other.
  FiveWords ordered = tableOf({"ab", "crane", "cranes", "c"});
  sortByGrade(ordered);
  const GameSet set = makeGameSet(ordered, nullptr, {}, 1);
  Tally tree, oneByOne;
  TreeWalker(set).playOpening({set.guessId("crane")}, tree);
  for (const std::string& answer : set.words) {
    oneByOne.add(guessesToWin(playGame(ordered, answer, {"crane"}), answer));
  }
  EXPECT_EQ(tree.wonIn, oneByOne.wonIn);
  EXPECT_EQ(tree.lost, oneByOne.lost);
  EXPECT_EQ(tree.wonIn, (std::array<int, kTurns>{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(tree.lost, 1);
}

}  // namespace
