// What a guess the player typed cost beside the best guess at the position it
// was played from, both followed by best play, and the lines that say so.
#ifndef FIVELETTER_COACH_GUESS_RATING_H_
#define FIVELETTER_COACH_GUESS_RATING_H_

#include <string>
#include <vector>

#include "game/tally.h"

namespace fiveletter {

struct GuessRating {
  bool rated = false;     // false when working it out would take too long
  int games = 0;          // the words that fitted at its position, 1 or more
  Cost guess;             // what it costs there, counted from it
  Cost best;              // what the best guess there costs
  std::string bestGuess;  // the best guess the coach named there
};

// The line that rates one guess: one of the best, the guesses it costs a
// game more, or the games it loses more; or that it was not rated.
std::string ratingText(const GuessRating& rating);

// The line that sums up the guesses of a game that ended: every one of the
// best, or what they cost together over best play, and the largest share of
// games any of them lost. Empty when no guess was made or one was not rated.
std::string gameSummaryText(const std::vector<GuessRating>& ratings);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_GUESS_RATING_H_
