// Games on a tiny list, worked out by hand, pin how games are counted: both
// played one by one through the guess loop and all at once as a game tree.
#include "testing/play_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gametree/tree_walk.h"
#include "testing/tiny_list.h"

namespace fiveletter {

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

}  // namespace

}  // namespace fiveletter
