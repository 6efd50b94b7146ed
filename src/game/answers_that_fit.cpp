/*
 * Keeps the number of a word when scoring each past guess against it gives back exactly that
 * turn's colours; with no turns, all_of is true and every word fits.
 */
#include "game/answers_that_fit.h"

#include <algorithm>
#include <cstddef>

#include "game/score_guess.h"

namespace fiveletter {

std::vector<int> answersThatFit(const std::vector<std::string>& words,
                                const std::vector<Turn>& turns) {
  std::vector<int> fit;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const auto fits = [&](const Turn& turn) {
      return scoreGuess(turn.guess, words[w]) == turn.codes;
    };
    if (std::all_of(turns.begin(), turns.end(), fits)) {
      fit.push_back(static_cast<int>(w));
    }
  }
  return fit;
}

}  // namespace fiveletter
