/*
 * Scores each past guess against a candidate word as if that word were the answer, and keeps the
 * word's index only when the colours match exactly. The same turns also build the hard mode rule.
 */
#include "coach/words_that_fit.h"

#include <algorithm>

#include "game/colouring.h"
#include "game/score_guess.h"

namespace fiveletter {

std::vector<int> wordsThatFit(const std::vector<std::string>& words,
                              const std::vector<Turn>& turns) {
  std::vector<int> fit;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const auto fits = [&](const Turn& turn) {
      return scoreGuess(turn.guess, words[w]) == turn.codes;
    };
    // With no turns yet, all_of is true and every index is returned.
    if (std::all_of(turns.begin(), turns.end(), fits)) {
      fit.push_back(static_cast<int>(w));
    }
  }
  return fit;
}

HardRule hardRuleAfter(const std::vector<Turn>& turns) {
  HardRule rule;
  for (const Turn& turn : turns) {
    rule.add(turn.guess, colouringKey(turn.codes));
  }
  return rule;
}

}  // namespace fiveletter
