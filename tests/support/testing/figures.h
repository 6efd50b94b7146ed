// For tests: a tally's figures on one line, to compare and to write down.
#ifndef FIVELETTER_TESTING_FIGURES_H_
#define FIVELETTER_TESTING_FIGURES_H_

#include <string>

#include "game/tally.h"

namespace fiveletter {

// Games won in 1 to 6 guesses, games lost, and the guesses of the games won.
inline std::string figures(const Tally& tally) {
  std::string text;
  for (int games : tally.wonIn) {
    text += std::to_string(games) + " ";
  }
  return text + std::to_string(tally.lost) + " " + std::to_string(tally.guesses);
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_FIGURES_H_
