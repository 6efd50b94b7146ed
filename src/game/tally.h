// How games went, counted as the game counts them, and what they cost.
#ifndef FIVELETTER_GAME_TALLY_H_
#define FIVELETTER_GAME_TALLY_H_

#include <array>
#include <climits>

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

// Adds the games of `part` to `total`.
void addGames(Tally& total, const Tally& part);

// What games cost, or a limit on what they may cost: the games lost first,
// then the guesses of the games won. A cost is less than another when it
// loses fewer games, or as many in fewer guesses.
struct Cost {
  int lost = 0;
  long long guesses = 0;
};
bool operator<(const Cost& a, const Cost& b);
bool operator==(const Cost& a, const Cost& b);

// A limit above every cost that games can come to: no limit at all.
inline constexpr Cost kNoLimit{INT_MAX, LLONG_MAX};

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_TALLY_H_
