#include "gametree/tally.h"

#include <cstdlib>
#include <iomanip>
#include <numeric>
#include <sstream>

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

void printTableHeader(std::ostream& out) {
  out << "| opening |";
  for (int n = 1; n <= kTurns; ++n) {
    out << ' ' << n << " |";
  }
  out << " lost | mean |\n|---|";
  for (int n = 1; n <= kTurns; ++n) {
    out << "---|";
  }
  out << "---|---|\n";
}

void printRow(std::ostream& out, const std::string& firstGuess, const Tally& tally) {
  out << "| " << firstGuess << " |";
  for (int games : tally.wonIn) {
    out << ' ' << games << " |";
  }
  out << ' ' << tally.lost << " | ";
  if (tally.won() == 0) {
    out << "- |\n";
    return;
  }
  // Formatted apart, so that `out` keeps its own flags.
  std::ostringstream mean;
  mean << std::fixed << std::setprecision(2)
       << static_cast<double>(tally.guesses) / tally.won();
  out << mean.str() << " |\n";
}
