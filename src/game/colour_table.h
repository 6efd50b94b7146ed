// The game's colours of every guess for every answer, worked out once, with
// the words they are of: what the searches look up while they play.
#ifndef FIVELETTER_GAME_COLOUR_TABLE_H_
#define FIVELETTER_GAME_COLOUR_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "words/five_words.h"

namespace fiveletter {

struct ColourTable {
  std::vector<std::string> words;    // the live words of the table, in table order
  std::vector<std::string> guesses;  // guess g < words.size() is words[g]
  std::vector<std::string> answers;
  std::vector<int> guessWord;   // guessWord[g] == answerWord[a] exactly when
  std::vector<int> answerWord;  // guesses[g] and answers[a] are the same string
  // [guess * answers.size() + answer]: colouringKey(scoreGuess(guess, answer))
  std::vector<std::uint8_t> colours;

  std::uint8_t colouring(int guess, std::size_t answer) const {
    return colours[static_cast<std::size_t>(guess) * answers.size() + answer];
  }
  // The guess that is `word`, or -1 when it is none.
  int guessId(const std::string& word) const;
  // guessId of each guess of `opening`, in order.
  std::vector<int> guessIds(const std::vector<std::string>& opening) const;
};

// Builds the table for `ordered`, a table loaded and ordered as at start-up,
// which holds no word twice. The guesses are the live words, then each of
// `extraGuesses` that the list lacks. The answers are `answers`, or the live
// words when it is null. The colours are worked out on `threads` threads.
ColourTable makeColourTable(const FiveWords& ordered,
                            const std::vector<std::string>* answers,
                            const std::vector<std::string>& extraGuesses,
                            unsigned threads);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_COLOUR_TABLE_H_
