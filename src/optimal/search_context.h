// What every search over one colour table shares and only reads: which answer
// each guess is, which guess each answer is, and the guesses a game may
// open with.
#ifndef FIVELETTER_OPTIMAL_SEARCH_CONTEXT_H_
#define FIVELETTER_OPTIMAL_SEARCH_CONTEXT_H_

#include <vector>

#include "game/colour_table.h"
#include "optimal/hard_step.h"

namespace fiveletter {

struct SearchContext {
  const ColourTable* set = nullptr;
  bool hard = false;
  std::vector<int> winner;       // [guess]: the answer that is the guess, or -1
  std::vector<int> answerGuess;  // [answer]: the guess that is the answer, or -1
  // Every guess in ascending order; in hard mode only those of five letters
  // a to z, the only ones the hard rule can be checked on.
  std::vector<int> guesses;
  // [guess]: its letter counts, in hard mode, for the guesses above; worked
  // out once, as every child node checks them on its parent's guesses.
  std::vector<LetterCounts> letters;
};

// The context of `set`, whose answers are all different words.
SearchContext makeSearchContext(const ColourTable& set, bool hard);

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_SEARCH_CONTEXT_H_
