// Plays every word of the shipped list as the answer, one game at a time
// through the guess loop with the game's own colours, after openings of one,
// two and three guesses: the assistant must never rule the answer out, every
// answer it announces must be right, and the game tree must count exactly
// what the games one by one count. The same on slices of the list one word
// either side of the tree's 64-word blocks. Then the tree on lists small or
// odd enough to count by hand.
#include "gametree/tree_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/play_game.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"
#include "testing/tiny_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

struct OpeningCase {
  const char* name;
  std::vector<std::string> opening;
  Tally expected;  // written down from an earlier run, not computed here
};

class TreeWalkTest : public testing::TestWithParam<OpeningCase> {
 protected:
  static void SetUpTestSuite() { ordered_ = shippedOrdered(); }
  static FiveWords ordered_;
};

FiveWords TreeWalkTest::ordered_;

Tally treeTally(const FiveWords& ordered, const std::vector<std::string>& opening) {
  const GameSet set = makeGameSet(ordered, nullptr, opening, 2);
  Tally tally;
  TreeWalker(set).playOpening(set.guessIds(opening), tally);
  return tally;
}

// Plays every live word of `ordered` through the guess loop after `opening`:
// the assistant must never rule the answer out nor announce a wrong one, and
// the tree must count what the games one by one count. Returns the tree's.
Tally expectTreeMatchesTheGuessLoop(const FiveWords& ordered,
                                    const std::vector<std::string>& opening) {
  std::vector<std::string> ruledOut, wronglyAnnounced;
  Tally oneByOne;
  for (const std::string& answer : liveWords(ordered)) {
    const GameResult game = playGame(ordered, answer, opening);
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
  const Tally tree = treeTally(ordered, opening);
  EXPECT_EQ(tree.wonIn, oneByOne.wonIn);
  EXPECT_EQ(tree.lost, oneByOne.lost);
  EXPECT_EQ(tree.guesses, oneByOne.guesses);
  return tree;
}

TEST_P(TreeWalkTest, MatchesEveryGameThroughTheGuessLoop) {
  const Tally tree = expectTreeMatchesTheGuessLoop(ordered_, GetParam().opening);
  // The figures pin the letter weights and the word list: a change to either
  // changes the order of suggestions, and so how the games go.
  EXPECT_EQ(tree.wonIn, GetParam().expected.wonIn);
  EXPECT_EQ(tree.lost, GetParam().expected.lost);
  EXPECT_EQ(tree.guesses, GetParam().expected.guesses);
}

// Games won in 1 to 6, games lost, guesses of games won.
const OpeningCase kOpenings[] = {
    // A strong first guess (slant, third best of the list), two more of
    // common letters, one the list lacks with a repeated letter (geese, a
    // plural), and the assistant's own first suggestion.
    {"slant", {"slant"}, {{1, 128, 523, 746, 572, 258}, 83, 9218}},
    {"crane", {"crane"}, {{1, 139, 538, 722, 547, 220}, 144, 8836}},
    {"geese", {"geese"}, {{0, 48, 254, 552, 642, 494}, 321, 9240}},
    {"fuzzy", {"fuzzy"}, {{1, 36, 171, 394, 618, 622}, 469, 8984}},
    {"slate", {"slate"}, {{1, 148, 566, 713, 528, 246}, 109, 8963}},
    // Two guesses: the best pair of the list, the best and the second best
    // second guess after slant, fresh letters, a second guess the list lacks
    // (roipe), the same guess twice, and rare letters.
    {"trend_clamp", {"trend", "clamp"}, {{1, 34, 796, 1002, 402, 73}, 3, 8913}},
    {"slant_crimp", {"slant", "crimp"}, {{1, 32, 816, 998, 382, 71}, 11, 8841}},
    {"slant_pride", {"slant", "pride"}, {{1, 32, 962, 929, 305, 69}, 13, 8606}},
    {"crane_doubt", {"crane", "doubt"}, {{1, 28, 862, 837, 412, 123}, 48, 8789}},
    {"slant_roipe", {"slant", "roipe"}, {{1, 31, 995, 885, 288, 78}, 33, 8496}},
    {"slate_slate", {"slate", "slate"}, {{1, 31, 117, 566, 713, 528}, 355, 9411}},
    {"fuzzy_jazzy", {"fuzzy", "jazzy"}, {{1, 10, 72, 286, 544, 678}, 720, 8169}},
    // Three guesses.
    {"slant_crimp_godly",
     {"slant", "crimp", "godly"},
     {{1, 32, 407, 1279, 507, 73}, 12, 9375}},
    {"crane_tulip_bossy",
     {"crane", "tulip", "bossy"},
     {{1, 28, 518, 1143, 496, 96}, 29, 9239}},
    {"geese_vivid_pupil",
     {"geese", "vivid", "pupil"},
     {{0, 10, 71, 560, 816, 562}, 292, 9925}},
};

INSTANTIATE_TEST_SUITE_P(ShippedList, TreeWalkTest, testing::ValuesIn(kOpenings),
                         CaseName());

// Lists of the first `size` words of the shipped list, in file order, of one
// word less than, exactly and one word more than one and two 64-word blocks:
// the tree's bit sets fill a block or cross into the next in the first
// universe and in the branches under it, and must still count what the games
// one by one count.
class BlockBoundaryTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BlockBoundaryTest, MatchesEveryGameThroughTheGuessLoop) {
  const FiveWords& list = shippedList();
  FiveWords ordered;
  std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(GetParam()),
            ordered.begin());
  sortByGrade(ordered);
  ASSERT_EQ(countLiveWords(ordered), static_cast<int>(GetParam()));
  // The assistant's own first suggestion, its first live word, then its
  // suggestions after it.
  expectTreeMatchesTheGuessLoop(ordered, {liveWords(ordered)[0]});
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlockBoundaryTest,
                         testing::Values(63u, 64u, 65u, 127u, 128u, 129u),
                         [](const testing::TestParamInfo<std::size_t>& test) {
                           return std::to_string(test.param) + "Words";
                         });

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

// A limit to play within, and whether the games stay within it.
struct LimitCase {
  Cost limit;
  bool within;
};

TEST(TreeWalker, PlaysWithinALimit) {
  // tight on the tiny list loses one game and takes 23 guesses (see above).
  const GameSet set = makeGameSet(tinyList(), nullptr, {}, 1);
  const Prefix start = playPrefix(set, {});
  const int tight = set.guessId("tight");
  TreeWalker walker(set);
  const LimitCase cases[] = {
      {{1, 23}, true},    // exactly the limit
      {{2, 0}, true},     // fewer games lost: the guesses do not matter
      {{1, 22}, false},   // as many lost, one guess more
      {{0, 99}, false}};  // one game more lost
  for (const auto& c : cases) {
    Tally tally;
    EXPECT_EQ(walker.playWithin(start, tight, tally, c.limit), c.within)
        << c.limit.lost << " " << c.limit.guesses;
    if (c.within) {
      EXPECT_EQ(tally.lost, 1);
      EXPECT_EQ(tally.guesses, 23);
    }
  }
  // With no game to lose: the six games tight does not win take two guesses
  // at least; once wight wins one, the five left take three at least, and
  // 1 + 2 + 5 * 3 = 18 guesses no longer stay within 15. The walk stops
  // there, with two games counted. With a game to lose it goes on: the games
  // left might all be lost, when guesses would not matter.
  Tally early;
  EXPECT_FALSE(walker.playWithin(start, tight, early, {0, 15}));
  EXPECT_EQ(early.won() + early.lost, 2);
  EXPECT_FALSE(walker.playWithin(start, tight, early, {1, 15}));
  EXPECT_EQ(early.won() + early.lost, 7);
  // After an opening that ended games, their guesses count too: crane wins
  // its own game in 1, then tight wins tight to might in 2 to 6 and loses
  // light and sight, 21 guesses in all.
  const Prefix afterCrane = playPrefix(set, {set.guessId("crane")});
  ASSERT_EQ(afterCrane.settled.guesses, 1);
  Tally tally;
  EXPECT_TRUE(walker.playWithin(afterCrane, tight, tally, {2, 21}));
  EXPECT_EQ(tally.guesses, 21);
  EXPECT_FALSE(walker.playWithin(afterCrane, tight, tally, {2, 20}));
}

TEST(TreeWalker, HasNothingToPlayAfterAnOpeningThatEndsEveryGame) {
  // crane wins its own game in 1 and leaves sight alone live in the other
  // two, so the assistant announces sight: it wins sight in 2 and loses
  // fuzzy. No game is left for a next guess, which counts only these three,
  // and is within a limit exactly when they are.
  FiveWords ordered = tableOf({"crane", "sight"});
  sortByGrade(ordered);
  const std::vector<std::string> answers = {"crane", "sight", "fuzzy"};
  const GameSet set = makeGameSet(ordered, &answers, {}, 1);
  const Prefix afterCrane = playPrefix(set, {set.guessId("crane")});
  ASSERT_TRUE(afterCrane.pending.empty());
  ASSERT_EQ(afterCrane.settled.wonIn, (std::array<int, kTurns>{1, 1, 0, 0, 0, 0}));
  ASSERT_EQ(afterCrane.settled.lost, 1);
  ASSERT_EQ(afterCrane.settled.guesses, 3);
  const int sight = set.guessId("sight");
  TreeWalker walker(set);
  const LimitCase cases[] = {
      {{1, 3}, true},            // exactly the limit
      {{1, LLONG_MAX}, true},    // no bound on the guesses
      {{2, 0}, true},            // fewer games lost: the guesses do not matter
      {{1, 2}, false},           // as many lost, one guess more
      {{0, LLONG_MAX}, false}};  // one game more lost
  for (const auto& c : cases) {
    Tally tally;
    EXPECT_EQ(walker.playWithin(afterCrane, sight, tally, c.limit), c.within)
        << c.limit.lost << " " << c.limit.guesses;
    if (c.within) {
      EXPECT_EQ(tally.wonIn, afterCrane.settled.wonIn);
      EXPECT_EQ(tally.lost, 1);
      EXPECT_EQ(tally.guesses, 3);
    }
  }
}

}  // namespace

}  // namespace fiveletter
