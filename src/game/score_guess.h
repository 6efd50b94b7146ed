// The game's own colouring of a guess against an answer.
#ifndef FIVELETTER_GAME_SCORE_GUESS_H_
#define FIVELETTER_GAME_SCORE_GUESS_H_

#include <string>

#include "game/colours.h"

namespace fiveletter {

// Colours the five letters of `guess` as the game does: greens first; then,
// left to right, a letter is yellow while the answer still holds a copy of it
// not already matched by a green or an earlier yellow; every other letter is
// grey. Only the first five bytes of either word take part. A position past
// the end of the guess is grey; a letter of the guess at a position past the
// end of the answer cannot be green, but may be yellow.
TurnCodes scoreGuess(const std::string& guess, const std::string& answer);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_SCORE_GUESS_H_
