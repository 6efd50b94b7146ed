// The words the game takes as a guess.
#ifndef FIVELETTER_GAME_IS_GUESS_H_
#define FIVELETTER_GAME_IS_GUESS_H_

#include <string>

namespace fiveletter {

// Whether `word` is five lower-case letters a to z, a word the game takes.
bool isGuess(const std::string& word);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_IS_GUESS_H_
