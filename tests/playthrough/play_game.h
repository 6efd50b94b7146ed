// Plays whole games through the guess loop the way a player would, for tests
// and tools: type a guess, then the colours the game gives it, then the
// assistant's suggestion as the next guess.
#ifndef FIVELETTER_TESTS_PLAYTHROUGH_PLAY_GAME_H_
#define FIVELETTER_TESTS_PLAYTHROUGH_PLAY_GAME_H_

#include <string>

#include "words/five_words.h"

struct GameResult {
  int knownAfter = 0;           // guesses typed when the answer was announced; 0: never
  std::string announced;        // the word announced as the answer, if any
  bool answerRuledOut = false;  // the answer was missing from the table at some turn
};

// Plays one game against `answer`, starting from `firstGuess`, on a copy of
// `ordered` (a table already loaded and ordered as at start-up).
GameResult playGame(const FiveWords& ordered, const std::string& answer,
                    const std::string& firstGuess);

#endif  // FIVELETTER_TESTS_PLAYTHROUGH_PLAY_GAME_H_
