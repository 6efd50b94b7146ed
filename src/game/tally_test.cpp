/*
 * Checks how games are counted, how tallies are ranked and added, and how costs are ordered. Most
 * tallies are built from short lists of results, in which 0 is a lost game.
 */
#include "game/tally.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

namespace fiveletter {

namespace {

Tally tallyOf(std::initializer_list<int> games) {
  Tally tally;
  for (int game : games) {
    tally.add(game);
  }
  return tally;
}

TEST(Tally, CountsWonGamesByGuessesAndTheRestAsLost) {
  // The guesses come to 1 + 6 + 6 = 13, as the two lost games add none.
  const Tally tally = tallyOf({1, 6, 6, 0, 0});
  EXPECT_EQ(tally.wonIn, (std::array<int, kTurns>{1, 0, 0, 0, 0, 2}));
  EXPECT_EQ(tally.won(), 3);
  EXPECT_EQ(tally.lost, 2);
  EXPECT_EQ(tally.guesses, 13);
}

TEST(TallyDeathTest, AbortsOnACountNoGameCanTake) {
  // A count past the last turn would land in the next field, the games lost.
  for (int count : {-1, kTurns + 1}) {
    Tally tally;
    EXPECT_DEATH(tally.add(count), "") << count;
  }
}

TEST(Tally, MoreGamesWonBeatsALowerMean) {
  // Three wins in 18 guesses rank above two wins in 2, so the guesses must not be looked at until
  // the wins are equal.
  EXPECT_TRUE(playsBetter(tallyOf({6, 6, 6}), tallyOf({1, 1, 0})));
  EXPECT_FALSE(playsBetter(tallyOf({1, 1, 0}), tallyOf({6, 6, 6})));
}

TEST(Tally, AddingGamesAddsEveryCount) {
  Tally total = tallyOf({1, 6, 0});
  // The guesses are 7 from the first tally and 8 from the second, 15 together.
  addGames(total, tallyOf({6, 2, 0, 0}));
  EXPECT_EQ(total.wonIn, (std::array<int, kTurns>{1, 1, 0, 0, 0, 2}));
  EXPECT_EQ(total.lost, 3);
  EXPECT_EQ(total.guesses, 15);
}

TEST(Cost, FewerGamesLostFirstThenFewerGuesses) {
  // Listed in rising order without duplicates, so comparing two indexes gives the expected result
  // for every pair.
  const Cost costs[] = {{0, 0}, {0, 1}, {0, 7000}, {1, 0}, {1, 5}, {2, 0}, kNoLimit};
  for (std::size_t i = 0; i < std::size(costs); ++i) {
    for (std::size_t j = 0; j < std::size(costs); ++j) {
      const std::string pair = std::to_string(i) + " and " + std::to_string(j);
      EXPECT_EQ(costs[i] < costs[j], i < j) << pair;
      EXPECT_EQ(costs[i] == costs[j], i == j) << pair;
    }
  }
}

TEST(Tally, EqualWinsAreRankedByTheExactMean) {
  // Means of 10/3 and 11/3; then 3 and 3, a tie, which is not better.
  EXPECT_TRUE(playsBetter(tallyOf({3, 3, 4}), tallyOf({3, 4, 4})));
  EXPECT_FALSE(playsBetter(tallyOf({3, 4, 4}), tallyOf({3, 3, 4})));
  EXPECT_FALSE(playsBetter(tallyOf({2, 4}), tallyOf({3, 3})));
}

}  // namespace

}  // namespace fiveletter
