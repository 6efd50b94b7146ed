// The coach's sentences with figures: the games won and lost with their
// mean, from the start or mid-game, and the rule a hard-mode guess breaks.
#include "coach/coach_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

struct CostCase {
  const char* name;
  Cost cost;  // the games lost, and the guesses from the next one on
  int games;
  bool left;  // mid-game
  const char* text;
};

class CostTextTest : public testing::TestWithParam<CostCase> {};

TEST_P(CostTextTest, SaysTheGamesWonAndTheirMean) {
  const CostCase& c = GetParam();
  EXPECT_EQ(costText(c.cost, c.games, c.left), c.text);
}

// At the start the mean counts every guess; mid-game it counts only those
// still to come, so it is the cost over the games won, with nothing added
// for the guesses made.
const CostCase kCostCases[] = {
    {"StartAllWon",
     {0, 7967},
     2311,
     false,
     "It wins all 2311 games, 3.45 guesses on average."},
    {"StartSomeWon",
     {1, 5},
     4,
     false,
     "It wins 3 of the 4 games, 1.67 guesses on average."},
    {"StartNoneWon", {3, 0}, 3, false, "It can't win any of the 3 games."},
    {"LeftAllWon",
     {0, 97},
     39,
     true,
     "It wins all 39 games left, 2.49 more guesses on average."},
    {"LeftSomeWon",
     {2, 42},
     15,
     true,
     "It wins 13 of the 15 games left, 3.23 more guesses on average."},
    {"LeftOneGame",
     {0, 1},
     1,
     true,
     "It wins the 1 game left, 1.00 more guesses on average."},
    {"LeftNoneWon", {2, 0}, 2, true, "It can't win any of the 2 games left."},
};

INSTANTIATE_TEST_SUITE_P(Costs, CostTextTest, testing::ValuesIn(kCostCases), CaseName());

// The words that fit are counted: the guess that tells them apart is named
// with their number.
TEST(CoachTextsTest, TheNextGuessSaysWhenItCantBeTheAnswer) {
  EXPECT_EQ(nextGuessText("flour", true, 5), "Best next guess: flour");
  EXPECT_EQ(nextGuessText("munch", false, 6),
            "Best next guess: munch, which can't be the answer but tells the 6 words "
            "apart best.");
}

TEST(CoachTextsTest, HardBreaksNameTheRule) {
  using Kind = HardBreak::Kind;
  EXPECT_EQ(hardBreakText({Kind::kMoved, 3, 't', 1}),
            "Hard mode: the 4th letter must be T.");
  EXPECT_EQ(hardBreakText({Kind::kMoved, 0, 'a', 1}),
            "Hard mode: the 1st letter must be A.");
  EXPECT_EQ(hardBreakText({Kind::kMissing, 0, 'e', 1}),
            "Hard mode: the guess must hold E.");
  EXPECT_EQ(hardBreakText({Kind::kMissing, 0, 'e', 2}),
            "Hard mode: the guess must hold E twice.");
  EXPECT_EQ(hardBreakText({Kind::kMissing, 0, 'z', 3}),
            "Hard mode: the guess must hold Z 3 times.");
}

TEST(CoachTextsTest, WordsJoinWithCommas) {
  EXPECT_EQ(joinWords({}), "");
  EXPECT_EQ(joinWords({"geese"}), "geese");
  EXPECT_EQ(joinWords({"geese", "eerie", "melee"}), "geese, eerie, melee");
}

// Pool words that fit beside a named answer: counted, and listed in their
// order when ten or fewer, like the words that fit.
TEST(CoachTextsTest, PoolWordsThatFitTooAreCountedAndListed) {
  EXPECT_EQ(poolAlsoText({"knelt"}), "If not, 1 word of the wider pool fits: knelt.");
  EXPECT_EQ(poolAlsoText({"knelt", "dwelt"}),
            "If not, 2 words of the wider pool fit: knelt, dwelt.");
  std::vector<std::string> words(10, "boost");
  EXPECT_EQ(poolAlsoText(words),
            "If not, 10 words of the wider pool fit: boost, boost, boost, boost, boost, "
            "boost, boost, boost, boost, boost.");
  words.resize(11, "roost");
  EXPECT_EQ(poolAlsoText(words), "If not, 11 words of the wider pool fit.");
  EXPECT_EQ(wordsListed(words), "");
  EXPECT_EQ(wordsListed({"geese", "eerie"}), ": geese, eerie");
}

}  // namespace

}  // namespace fiveletter
