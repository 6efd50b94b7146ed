/*
 * Links each answer to the guess of the same word, and back, by matching word numbers through a
 * map. In hard mode a guess that fails isGuess is left out, so its links stay -1. The context
 * points to the colour table, which must outlive it.
 */
#include "optimal/search_context.h"

#include <map>

#include "game/is_guess.h"

namespace fiveletter {

SearchContext makeSearchContext(const ColourTable& set, bool hard) {
  SearchContext context;
  context.set = &set;
  context.hard = hard;
  context.winner.assign(set.guesses.size(), -1);
  context.answerGuess.assign(set.answers.size(), -1);
  context.letters.resize(hard ? set.guesses.size() : 0);
  std::map<int, int> guessOfWord;
  for (std::size_t g = 0; g < set.guesses.size(); ++g) {
    if (!hard || isGuess(set.guesses[g])) {
      context.guesses.push_back(static_cast<int>(g));
      // emplace keeps the first entry, so of guesses sharing a word number the lowest is linked.
      guessOfWord.emplace(set.guessWord[g], static_cast<int>(g));
      if (hard) {
        context.letters[g] = letterCountsOf(set.guesses[g]);
      }
    }
  }
  for (std::size_t a = 0; a < set.answers.size(); ++a) {
    const auto found = guessOfWord.find(set.answerWord[a]);
    if (found != guessOfWord.end()) {
      context.answerGuess[a] = found->second;
      context.winner[static_cast<std::size_t>(found->second)] = static_cast<int>(a);
    }
  }
  return context;
}

}  // namespace fiveletter
