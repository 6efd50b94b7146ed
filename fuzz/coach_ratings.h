// The lines that rate each guess and sum up each game, as the coach's fuzz
// oracle expects them, written out again from what the player is shown: the
// figures are worked out exactly, as fractions over the games at each
// position.
#ifndef FIVELETTER_FUZZ_COACH_RATINGS_H_
#define FIVELETTER_FUZZ_COACH_RATINGS_H_

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/tally.h"
#include "testing/ends_with.h"

namespace fiveletter {

// One guess played, beside the best guess the coach named where it was
// played from; both costs counted from them, with best play after them.
struct Rating {
  int games = 0;  // the words that fitted there
  Cost guess;
  Cost best;
  std::string bestGuess;
};

// The games the guess loses over the best; none when it loses no more.
inline int gamesLostOver(const Rating& rating) {
  return std::max(rating.guess.lost - rating.best.lost, 0);
}

// The guesses the games cost over the best, when the guess loses no more.
inline long long guessesOver(const Rating& rating) {
  return gamesLostOver(rating) > 0
             ? 0
             : std::max(rating.guess.guesses - rating.best.guesses, 0LL);
}

// `top` / `bottom` with two decimals, a half hundredth rounded up, and at
// least 0.01 when above 0.
inline std::string hundredthsOf(long long top, long long bottom) {
  const long long hundredths =
      std::max((200 * top + bottom) / (2 * bottom), top > 0 ? 1LL : 0LL);
  const std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + (cents.size() == 1 ? ".0" : ".") + cents;
}

inline std::string ratingLine(const Rating& rating) {
  const std::string games = std::to_string(rating.games);
  if (gamesLostOver(rating) > 0) {
    return "Your guess loses " + std::to_string(gamesLostOver(rating)) + " more of the " +
           games + " games than " + rating.bestGuess + ".\n";
  }
  if (guessesOver(rating) == 0) {
    return "Your guess is one of the best.\n";
  }
  return "Your guess costs " + hundredthsOf(guessesOver(rating), rating.games) +
         " of a guess a game more than " + rating.bestGuess + ".\n";
}

// The rating that loses the largest share of its games; the first of equal
// shares, or null when none loses more.
inline const Rating* largestShareLost(const std::vector<Rating>& ratings) {
  const Rating* largest = nullptr;
  for (const Rating& rating : ratings) {
    if (gamesLostOver(rating) > 0 &&
        (largest == nullptr || gamesLostOver(rating) * largest->games >
                                   gamesLostOver(*largest) * rating.games)) {
      largest = &rating;
    }
  }
  return largest;
}

// The line that sums up a game of `ratings`: the largest share lost, and
// the exact sum of the guesses over best play of the others.
inline std::string summaryLine(const std::vector<Rating>& ratings) {
  long long top = 0, bottom = 1;
  for (const Rating& rating : ratings) {
    top = top * rating.games + guessesOver(rating) * bottom;
    bottom *= rating.games;
    const long long common = std::gcd(top, bottom);
    top /= common;
    bottom /= common;
  }
  const Rating* lost = largestShareLost(ratings);
  if (lost != nullptr) {
    return "Your guesses lose " + std::to_string(gamesLostOver(*lost)) + " more of the " +
           std::to_string(lost->games) + " games than best play" +
           (top > 0 ? ", and cost " + hundredthsOf(top, bottom) + " of a guess more.\n"
                    : ".\n");
  }
  return top > 0 ? "Your guesses cost " + hundredthsOf(top, bottom) +
                       " of a guess over best play.\n"
                 : "Every guess was one of the best.\n";
}

// Whether `line` rates a guess, or sums up a game.
inline bool ratesAGuess(const std::string& line) {
  return startsWith(line, "Your guess ");
}
inline bool sumsUpAGame(const std::string& line) {
  return startsWith(line, "Your guesses ") || startsWith(line, "Every guess ");
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_RATINGS_H_
