// The words that may still be the answer after the guesses of a game so far,
// by the game's own colouring.
#ifndef FIVELETTER_GAME_ANSWERS_THAT_FIT_H_
#define FIVELETTER_GAME_ANSWERS_THAT_FIT_H_

#include <string>
#include <vector>

#include "game/colours.h"

namespace fiveletter {

// The numbers of the `words` that fit, ascending: a word fits when
// scoreGuess(guess, word) is exactly the colours typed, for every turn.
std::vector<int> answersThatFit(const std::vector<std::string>& words,
                                const std::vector<Turn>& turns);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_ANSWERS_THAT_FIT_H_
