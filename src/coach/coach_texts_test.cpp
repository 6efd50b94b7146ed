// The coach's sentences with figures: the games won and lost with their
// mean, and the rule a hard-mode guess breaks.
#include "coach/coach_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fiveletter {

namespace {

TEST(CoachTextsTest, CostsCountEveryGuessFromTheFirst) {
  EXPECT_EQ(costText({0, 7967}, 2311, 0, false),
            "It wins all 2311 games, 3.45 guesses on average.");
  // Two guesses made: each of the 3 won games costs 2 more.
  EXPECT_EQ(costText({1, 5}, 4, 2, true),
            "It wins 3 of the 4 games left, 3.67 guesses "
            "on average.");
  EXPECT_EQ(costText({0, 1}, 1, 3, true),
            "It wins the 1 game left, 4.00 guesses on average.");
  EXPECT_EQ(costText({2, 0}, 2, 5, true), "It can't win any of the 2 games left.");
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

}  // namespace

}  // namespace fiveletter
