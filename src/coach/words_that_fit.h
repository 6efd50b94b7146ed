// The words that fit every guess of a game so far, by the game's own
// colouring.
#ifndef FIVELETTER_COACH_WORDS_THAT_FIT_H_
#define FIVELETTER_COACH_WORDS_THAT_FIT_H_

#include <string>
#include <vector>

#include "game/colours.h"
#include "optimal/hard_rule.h"

namespace fiveletter {

// A guess of five letters a to z and the colours the game gave it.
struct Turn {
  std::string guess;
  TurnCodes codes{};
};

// The numbers of the `words` that fit, ascending: a word fits when
// scoreGuess(guess, word) is exactly the colours typed, for every turn.
std::vector<int> wordsThatFit(const std::vector<std::string>& words,
                              const std::vector<Turn>& turns);

// What hard mode asks of the guess after `turns`.
HardRule hardRuleAfter(const std::vector<Turn>& turns);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_WORDS_THAT_FIT_H_
