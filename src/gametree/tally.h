// How the games from one first guess went, counted as the game counts them.
#ifndef FIVELETTER_GAMETREE_TALLY_H_
#define FIVELETTER_GAMETREE_TALLY_H_

#include <array>
#include <ostream>
#include <string>

#include "guessloop/guess_loop.h"

struct Tally {
  std::array<int, kTurns> wonIn{};  // [n - 1]: games won in n guesses
  int lost = 0;
  long long guesses = 0;  // guesses of all won games together

  // Counts one game: won in `guesses` (1 to kTurns), or lost when 0. Any
  // other value aborts the program.
  void add(int guessesToWin);
  int won() const;
};

// Whether `a` plays better than `b`: more games won, then a lower mean.
bool playsBetter(const Tally& a, const Tally& b);

// Prints the Markdown table's header, then one row per first guess: games won
// in 1 to kTurns guesses, games lost, and the mean guesses of the games won.
void printTableHeader(std::ostream& out);
void printRow(std::ostream& out, const std::string& firstGuess, const Tally& tally);

#endif  // FIVELETTER_GAMETREE_TALLY_H_
