// Plays one game through the guess loop itself, as a player would: the
// guesses of an opening, then each suggestion of the assistant, typing the
// colours the game gives them.
#ifndef FIVELETTER_TESTING_PLAY_GAME_H_
#define FIVELETTER_TESTING_PLAY_GAME_H_

#include <string>
#include <vector>

#include "words/five_words.h"

namespace fiveletter {

struct GameResult {
  std::vector<std::string> guesses;  // every guess typed, in order
  std::string announced;             // the word announced as the answer, if any;
                                     // the game ends there, after every guess typed
  bool answerRuledOut = false;       // the answer was missing from the table at some turn
};

// Plays one game against `answer` on a copy of `ordered` (a table already
// loaded and ordered as at start-up): the guesses of `opening` (at least one)
// in turn, then each suggestion. The game goes on as long as the guess loop
// does, even past a guess that is the answer.
GameResult playGame(const FiveWords& ordered, const std::string& answer,
                    const std::vector<std::string>& opening);

// The guesses the game counts for a won game, or 0 for a lost one. A game is
// won in n when the nth guess typed is the answer; when the assistant
// announces the answer after guess n, and guess n was not it, the player's
// next guess wins, in n + 1. A game not won within kTurns guesses is lost.
int guessesToWin(const GameResult& game, const std::string& answer);

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_PLAY_GAME_H_
