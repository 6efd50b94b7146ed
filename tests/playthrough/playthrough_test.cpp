// Plays every word of the shipped list as the answer, typing the game's own
// colours: the assistant must never rule the answer out, and every answer it
// announces must be right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_ordered.h"
#include "play_game.h"
#include "words/live_words.h"

namespace {

class PlaythroughTest : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(loadOrdered(FIVELETTER_SHIPPED_LIST, ordered_));
    ASSERT_EQ(countLiveWords(ordered_), static_cast<int>(kTableSize));
  }
  static FiveWords ordered_;
};

FiveWords PlaythroughTest::ordered_;

TEST_P(PlaythroughTest, EveryAnswerSurvivesAndIsAnnouncedRightly) {
  std::vector<std::string> ruledOut, wronglyAnnounced;
  int announced = 0;
  for (const std::string& answer : ordered_) {
    const GameResult game = playGame(ordered_, answer, GetParam());
    if (game.answerRuledOut) {
      ruledOut.push_back(answer);
    }
    if (!game.announced.empty()) {
      ++announced;
      if (game.announced != answer) {
        wronglyAnnounced.push_back(answer + " as " + game.announced);
      }
    }
  }
  EXPECT_EQ(ruledOut, std::vector<std::string>());
  EXPECT_EQ(wronglyAnnounced, std::vector<std::string>());
  // Most games end with the answer known; a play-through that announces
  // nothing would pass the checks above without testing them.
  EXPECT_GT(announced, static_cast<int>(kTableSize) * 9 / 10);
}

// Two openers of common letters (crane, slate), one with a repeated letter
// (geese), and the assistant's own first suggestion (fuzzy).
INSTANTIATE_TEST_SUITE_P(FirstGuesses, PlaythroughTest,
                         testing::Values("crane", "geese", "fuzzy", "slate"));

TEST(PlayGame, TypesTheSuggestionUntilTheAnswerIsKnown) {
  FiveWords ordered;
  ordered[0] = "fuzzy";
  ordered[1] = "sleet";
  ordered[2] = "steel";
  ordered[3] = "stale";
  // crane leaves sleet and steel; the suggestion sleet then leaves steel.
  const GameResult game = playGame(ordered, "steel", "crane");
  EXPECT_EQ(game.announced, "steel");
  EXPECT_EQ(game.knownAfter, 2);
  EXPECT_FALSE(game.answerRuledOut);
}

}  // namespace
