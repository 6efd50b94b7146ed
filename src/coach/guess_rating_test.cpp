// The lines that rate a guess and sum up a game: which form each cost takes,
// how figures are rounded, and which guess a game's loss is told by.
#include "coach/guess_rating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

// A rated guess over `games` games: the best guess, slate, costs `best`.
GuessRating rated(int games, Cost guess, Cost best = {0, 100}) {
  return {true, games, guess, best, "slate"};
}

struct RatingCase {
  const char* name;
  GuessRating rating;
  const char* text;
};

class RatingTextTest : public testing::TestWithParam<RatingCase> {};

TEST_P(RatingTextTest, SaysWhatTheGuessCostBesideTheBest) {
  EXPECT_EQ(ratingText(GetParam().rating), GetParam().text);
}

const RatingCase kRatingCases[] = {
    {"SameCost", rated(50, {0, 100}), "Your guess is one of the best."},
    {"SameCostLosingGames", rated(50, {2, 90}, {2, 90}),
     "Your guess is one of the best."},
    {"MoreGuesses", rated(50, {0, 131}),
     "Your guess costs 0.62 of a guess a game more than slate."},
    {"TenHundredths", rated(10, {0, 101}),
     "Your guess costs 0.10 of a guess a game more than slate."},
    {"HalfAHundredthRoundsUp", rated(8, {0, 101}, {0, 100}),
     "Your guess costs 0.13 of a guess a game more than slate."},
    {"JustBelowHalfRoundsDown", rated(3, {0, 101}, {0, 100}),
     "Your guess costs 0.33 of a guess a game more than slate."},
    {"TooLittleToShowIsAHundredth", rated(2311, {0, 7961}, {0, 7960}),
     "Your guess costs 0.01 of a guess a game more than slate."},
    {"WholeGuesses", rated(15, {0, 61}, {0, 31}),
     "Your guess costs 2.00 of a guess a game more than slate."},
    // Games lost count first: fewer guesses do not make up for them.
    {"LosesGames", rated(1215, {3, 90}),
     "Your guess loses 3 more of the 1215 games than slate."},
    {"LosesMoreThanTheBestLoses", rated(15, {12, 1}, {2, 40}),
     "Your guess loses 10 more of the 15 games than slate."},
    {"NotRated",
     {false, 2311, {}, {0, 7960}, "slate"},
     "Your guess is not rated: that would take too long."},
};

INSTANTIATE_TEST_SUITE_P(Ratings, RatingTextTest, testing::ValuesIn(kRatingCases),
                         CaseName());

struct SummaryCase {
  const char* name;
  std::vector<GuessRating> ratings;
  const char* text;
};

class GameSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(GameSummaryTest, SumsUpTheGuessesOfAGame) {
  EXPECT_EQ(gameSummaryText(GetParam().ratings), GetParam().text);
}

const SummaryCase kSummaryCases[] = {
    {"NoGuess", {}, ""},
    {"EveryGuessBest",
     {rated(2311, {0, 7960}, {0, 7960}), rated(1, {0, 1}, {0, 1})},
     "Every guess was one of the best."},
    {"OneCost",
     {rated(50, {0, 131}), rated(3, {0, 100}, {0, 100})},
     "Your guesses cost 0.62 of a guess over best play."},
    // The figures are summed exactly, not as rounded: a third three times
    // is one guess, where 0.33 three times would be 0.99.
    {"ThirdsSumExactly",
     {rated(3, {0, 101}), rated(3, {0, 101}), rated(3, {0, 101})},
     "Your guesses cost 1.00 of a guess over best play."},
    {"TooLittleToShowIsAHundredth",
     {rated(2311, {0, 7961}, {0, 7960}), rated(2, {0, 2}, {0, 2})},
     "Your guesses cost 0.01 of a guess over best play."},
    // Of the guesses that lose games, the one that loses the largest share
    // of its own tells the loss; the rest tell the guesses over best play.
    {"LossAlone",
     {rated(1215, {3, 90}), rated(10, {0, 100}, {0, 100})},
     "Your guesses lose 3 more of the 1215 games than best play."},
    {"LargestShareLost",
     {rated(1215, {30, 90}, {0, 90}), rated(15, {1, 10}, {0, 10}),
      rated(9, {2, 10}, {0, 10})},
     "Your guesses lose 2 more of the 9 games than best play."},
    {"FirstOfEqualShares",
     {rated(10, {1, 10}, {0, 10}), rated(20, {2, 10}, {0, 10})},
     "Your guesses lose 1 more of the 10 games than best play."},
    // A guess that loses more games is told by its loss alone: the guesses
    // of the games it wins are not counted against best play's.
    {"LossBesideMoreGuesses",
     {rated(15, {2, 40}, {0, 10})},
     "Your guesses lose 2 more of the 15 games than best play."},
    {"LossAndCost",
     {rated(15, {0, 30}, {0, 15}), rated(15, {2, 10}, {0, 10}),
      rated(15, {0, 20}, {0, 5})},
     "Your guesses lose 2 more of the 15 games than best play, and cost 2.00 of a guess "
     "more."},
    {"OneNotRated",
     {rated(2311, {0, 8000}, {0, 7960}), {false, 20, {}, {}, "grind"}},
     ""},
    // Sets of coprime sizes whose common denominator passes what is summed
    // exactly: the figure is still right to the hundredth.
    {"ManyCoprimeSizes",
     {rated(2311, {0, 2312}, {0, 1}), rated(2309, {0, 2310}, {0, 1}),
      rated(2297, {0, 2298}, {0, 1}), rated(2293, {0, 2294}, {0, 1}),
      rated(2287, {0, 2288}, {0, 1}), rated(2281, {0, 2282}, {0, 1})},
     "Your guesses cost 6.00 of a guess over best play."},
};

INSTANTIATE_TEST_SUITE_P(Summaries, GameSummaryTest, testing::ValuesIn(kSummaryCases),
                         CaseName());

}  // namespace

}  // namespace fiveletter
