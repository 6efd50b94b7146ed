// The assistant's whole session: load, order, then up to six turns.
#ifndef FIVELETTER_GUESSLOOP_GUESS_LOOP_H_
#define FIVELETTER_GUESSLOOP_GUESS_LOOP_H_

#include <istream>
#include <ostream>
#include <string>

#include "game/turns.h"
#include "words/five_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

// Texts of the session that a player answers or reads the answer from.
inline constexpr const char* kGuessPrompt = "Enter your guess: ";
inline constexpr const char* kAnswerLine = "The answer is ";
inline constexpr const char* kClosingPrompt = "Enter any number to continue: ";

// Loads the word list from `wordList`, orders it lowest grade first, then plays up to six
// turns: each reads a guess and its five colour codes from `in`, narrows the candidates,
// and writes the next suggestion and the count to `out`; when one candidate is left it is
// announced as the answer. Every prompt is flushed before input is read. Returns the exit
// status: 1 when the list cannot be read or holds no word, 0 on every other way out, end
// of input included.
int runAssistant(std::istream& wordList, std::istream& in, std::ostream& out);

// The same, with the word list read from fivewords.txt in the current folder.
int runAssistant(std::istream& in, std::ostream& out);

// The same, with the word list read from the file at `listPath`; every
// message names the list fivewords.txt, as the file the player knows.
int runAssistant(const std::string& listPath, std::istream& in, std::ostream& out);

// Plays the turns alone, on a table already loaded and ordered that holds
// `remaining` live words: what runAssistant does once start-up is over.
void playTurns(FiveWords& fiveWords, int remaining, std::istream& in, std::ostream& out);

}  // namespace fiveletter

#endif  // FIVELETTER_GUESSLOOP_GUESS_LOOP_H_
