// How the games from one opening went, counted as the game counts them.
#ifndef FIVELETTER_GAME_TALLY_H_
#define FIVELETTER_GAME_TALLY_H_

#include <array>

#include "game/turns.h"

namespace fiveletter {

struct Tally {
  std::array<int, kTurns> wonIn{};  // [n - 1]: games won in n guesses
  int lost = 0;
  long long guesses = 0;  // guesses of all won games together

  // Counts one game: won in `guessesToWin` guesses (1 to kTurns), or lost
  // when 0. Any other value aborts the program.
  void add(int guessesToWin);
  int won() const;
};

// Whether `a` plays better than `b`: more games won, then a lower mean.
bool playsBetter(const Tally& a, const Tally& b);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_TALLY_H_
