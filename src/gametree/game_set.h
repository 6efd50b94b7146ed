// Everything the game tree looks up while it plays: the words of the list,
// the guesses it may type, the answers it plays against, the game's colours
// of every guess for every answer, and the letter tests each colouring
// stands for in mask form.
#ifndef FIVELETTER_GAMETREE_GAME_SET_H_
#define FIVELETTER_GAMETREE_GAME_SET_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/colouring.h"
#include "gametree/universe.h"
#include "words/five_words.h"

namespace fiveletter {

// The mask tests of feedbackTests for one guess and one colouring.
struct MaskTests {
  std::array<MaskTest, 2 * kWordLength> tests;
  std::uint8_t count;
};

struct GameSet {
  std::vector<std::string> words;    // the live words of the table, in table order
  std::vector<std::string> guesses;  // guess g < words.size() is words[g]
  std::vector<std::string> answers;
  std::vector<int> guessWord;   // guessWord[g] == answerWord[a] exactly when
  std::vector<int> answerWord;  // guesses[g] and answers[a] are the same string
  LetterIndex letters;
  Universe root;                      // every word of the list
  std::vector<std::uint8_t> colours;  // [guess * answers.size() + answer]
  std::vector<MaskTests> tests;       // [guess * kColourings + colouring]

  std::uint8_t colouring(int guess, std::size_t answer) const {
    return colours[static_cast<std::size_t>(guess) * answers.size() + answer];
  }
  const MaskTests& testsFor(int guess, std::uint8_t colouring) const {
    return tests[static_cast<std::size_t>(guess) * kColourings + colouring];
  }
  // The guess that is `word`, or -1 when it is none.
  int guessId(const std::string& word) const;
  // guessId of each guess of `opening`, in order.
  std::vector<int> guessIds(const std::vector<std::string>& opening) const;
};

// Builds the set for `ordered`, a table loaded and ordered as at start-up,
// which holds no word twice. The guesses are the live words, then each of
// `extraGuesses` that the list lacks. The answers are `answers`, or the live
// words when it is null. The colours are worked out on `threads` threads.
GameSet makeGameSet(const FiveWords& ordered, const std::vector<std::string>* answers,
                    const std::vector<std::string>& extraGuesses, unsigned threads);

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_GAME_SET_H_
