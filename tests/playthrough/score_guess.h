// The game's own colouring of a guess against an answer, for tests and tools.
#ifndef FIVELETTER_TESTS_PLAYTHROUGH_SCORE_GUESS_H_
#define FIVELETTER_TESTS_PLAYTHROUGH_SCORE_GUESS_H_

#include <string>

#include "guessloop/apply_feedback.h"

// Colours the five letters of `guess` as the game does: greens first; then,
// left to right, a letter is yellow while the answer still holds a copy of it
// not already matched by a green or an earlier yellow; every other letter is
// grey. Both words must be five letters long.
TurnCodes scoreGuess(const std::string& guess, const std::string& answer);

#endif  // FIVELETTER_TESTS_PLAYTHROUGH_SCORE_GUESS_H_
