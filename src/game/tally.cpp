#include "game/tally.h"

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

}  // namespace fiveletter
