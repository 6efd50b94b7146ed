// Plays every word of the shipped list as the answer, one game at a time
// through the guess loop with the game's own colours, after openings of one,
// two and three guesses: the assistant must never rule the answer out, every
// answer it announces must be right, and the game tree must count exactly
// what the games one by one count.
#include "gametree/tree_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playthrough/load_ordered.h"
#include "testing/play_game.h"
#include "words/live_words.h"

namespace {

struct OpeningCase {
  const char* name;
  std::vector<std::string> opening;
  Tally expected;  // written down from an earlier run, not computed here
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.name;
}

class TreeWalkTest : public testing::TestWithParam<OpeningCase> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(loadOrdered(FIVELETTER_SHIPPED_LIST, ordered_));
    ASSERT_EQ(countLiveWords(ordered_), static_cast<int>(kTableSize));
  }
  static FiveWords ordered_;
};

FiveWords TreeWalkTest::ordered_;

Tally treeTally(const FiveWords& ordered, const std::vector<std::string>& opening) {
  const GameSet set = makeGameSet(ordered, nullptr, opening, 2);
  std::vector<int> ids;
  for (const std::string& guess : opening) {
    ids.push_back(set.guessId(guess));
  }
  Tally tally;
  TreeWalker(set).playOpening(ids, tally);
  return tally;
}

TEST_P(TreeWalkTest, MatchesEveryGameThroughTheGuessLoop) {
  std::vector<std::string> ruledOut, wronglyAnnounced;
  Tally oneByOne;
  for (const std::string& answer : ordered_) {
    const GameResult game = playGame(ordered_, answer, GetParam().opening);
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
  const Tally tree = treeTally(ordered_, GetParam().opening);
  EXPECT_EQ(tree.wonIn, oneByOne.wonIn);
  EXPECT_EQ(tree.lost, oneByOne.lost);
  EXPECT_EQ(tree.guesses, oneByOne.guesses);
  // The figures pin the letter weights and the word list: a change to either
  // changes the order of suggestions, and so how the games go.
  EXPECT_EQ(tree.wonIn, GetParam().expected.wonIn);
  EXPECT_EQ(tree.lost, GetParam().expected.lost);
  EXPECT_EQ(tree.guesses, GetParam().expected.guesses);
}

// Games won in 1 to 6, games lost, guesses of games won.
const OpeningCase kOpenings[] = {
    // The best first guess, two more of common letters, one with a repeated
    // letter, and the assistant's own first suggestion.
    {"slant", {"slant"}, {{1, 130, 524, 750, 588, 252}, 66, 9285}},
    {"crane", {"crane"}, {{1, 141, 537, 733, 521, 229}, 149, 8805}},
    {"geese", {"geese"}, {{1, 51, 251, 559, 622, 496}, 331, 9178}},
    {"fuzzy", {"fuzzy"}, {{1, 31, 170, 422, 617, 609}, 461, 9000}},
    {"slate", {"slate"}, {{1, 148, 560, 726, 527, 250}, 99, 9016}},
    // Two guesses: the best pair of the list, fresh letters, a second guess
    // the list lacks (roipe), the same guess twice, and rare letters.
    {"first_clamp", {"first", "clamp"}, {{1, 24, 731, 973, 466, 109}, 7, 9118}},
    {"slant_crimp", {"slant", "crimp"}, {{1, 29, 814, 984, 398, 72}, 13, 8859}},
    {"crane_doubt", {"crane", "doubt"}, {{1, 26, 860, 846, 409, 114}, 55, 8746}},
    {"slant_roipe", {"slant", "roipe"}, {{1, 28, 1001, 872, 297, 80}, 32, 8513}},
    {"slate_slate", {"slate", "slate"}, {{1, 30, 118, 560, 726, 527}, 349, 9447}},
    {"fuzzy_jazzy", {"fuzzy", "jazzy"}, {{1, 7, 69, 287, 556, 687}, 704, 8272}},
    // Three guesses.
    {"slant_crimp_godly",
     {"slant", "crimp", "godly"},
     {{1, 29, 393, 1291, 504, 82}, 11, 9414}},
    {"crane_tulip_bossy",
     {"crane", "tulip", "bossy"},
     {{1, 26, 530, 1123, 503, 100}, 28, 9250}},
    {"geese_vivid_pupil",
     {"geese", "vivid", "pupil"},
     {{1, 13, 77, 548, 829, 538}, 305, 9823}},
};

INSTANTIATE_TEST_SUITE_P(ShippedList, TreeWalkTest, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<OpeningCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
