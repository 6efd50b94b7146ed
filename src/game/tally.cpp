#include "game/tally.h"

#include <cstddef>
#include <cstdlib>
#include <numeric>

namespace fiveletter {

void Tally::add(int guessesToWin) {
  // Any other count is a fault of the caller's, which must not pass for a
  // lost game.
  if (guessesToWin < 0 || guessesToWin > kTurns) {
    std::abort();
  }
  if (guessesToWin == 0) {
    ++lost;
    return;
  }
  ++wonIn[static_cast<std::size_t>(guessesToWin - 1)];
  guesses += guessesToWin;
}

int Tally::won() const {
  return std::accumulate(wonIn.begin(), wonIn.end(), 0);
}

bool playsBetter(const Tally& a, const Tally& b) {
  if (a.won() != b.won()) {
    return a.won() > b.won();
  }
  // Equal numbers of games won: compare the guesses, which is comparing the
  // means exactly, without rounding.
  return a.guesses < b.guesses;
}

void addGames(Tally& total, const Tally& part) {
  for (std::size_t n = 0; n < total.wonIn.size(); ++n) {
    total.wonIn[n] += part.wonIn[n];
  }
  total.lost += part.lost;
  total.guesses += part.guesses;
}

bool operator<(const Cost& a, const Cost& b) {
  return a.lost != b.lost ? a.lost < b.lost : a.guesses < b.guesses;
}

bool operator==(const Cost& a, const Cost& b) {
  return a.lost == b.lost && a.guesses == b.guesses;
}

}  // namespace fiveletter
