#include "game/colour_table.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/colouring.h"
#include "game/is_guess.h"
#include "game/parallel.h"
#include "game/score_guess.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

// Numbers every distinct string of the guesses and answers, so that equal
// strings get equal numbers.
void numberWords(ColourTable& table) {
  std::map<std::string, int> numbers;
  const auto number = [&numbers](const std::string& word) {
    return numbers.emplace(word, static_cast<int>(numbers.size())).first->second;
  };
  for (const std::string& guess : table.guesses) {
    table.guessWord.push_back(number(guess));
  }
  for (const std::string& answer : table.answers) {
    table.answerWord.push_back(number(answer));
  }
}

// colouringKey(scoreGuess(guess, answer)) for two words of five letters a to
// z, the case of every pair the searches colour, in a few steps: greens
// first, then each other letter of the guess takes a copy of it that the
// answer has left over, or is grey.
std::uint8_t fiveLetterKey(const std::string& guess, const std::string& answer) {
  std::array<std::uint8_t, 26> spare{};  // the answer's letters no green takes
  for (std::size_t p = 0; p < kWordLength; ++p) {
    if (guess[p] != answer[p]) {
      ++spare[static_cast<std::size_t>(answer[p] - 'a')];
    }
  }
  int key = 0;
  for (int p = 0, weight = 1; p < static_cast<int>(kWordLength); ++p, weight *= 3) {
    const auto at = static_cast<std::size_t>(p);
    std::uint8_t& left = spare[static_cast<std::size_t>(guess[at] - 'a')];
    int code = kGreen;
    if (guess[at] != answer[at]) {
      code = left > 0 ? kYellow : kGrey;
      left = static_cast<std::uint8_t>(left - (left > 0));
    }
    key += (code - kGreen) * weight;
  }
  return static_cast<std::uint8_t>(key);
}

// Works out the colours of one guess for every answer.
void colourGuess(ColourTable& table, std::size_t guess) {
  const std::string& word = table.guesses[guess];
  const bool wordFits = isGuess(word);
  for (std::size_t answer = 0; answer < table.answers.size(); ++answer) {
    const std::string& other = table.answers[answer];
    table.colours[guess * table.answers.size() + answer] =
        wordFits && isGuess(other) ? fiveLetterKey(word, other)
                                   : colouringKey(scoreGuess(word, other));
  }
}

}  // namespace

int ColourTable::guessId(const std::string& word) const {
  const auto found = std::find(guesses.begin(), guesses.end(), word);
  return found == guesses.end() ? -1 : static_cast<int>(found - guesses.begin());
}

std::vector<int> ColourTable::guessIds(const std::vector<std::string>& opening) const {
  std::vector<int> ids;
  for (const std::string& guess : opening) {
    ids.push_back(guessId(guess));
  }
  return ids;
}

ColourTable makeColourTable(const FiveWords& ordered,
                            const std::vector<std::string>* answers,
                            const std::vector<std::string>& extraGuesses,
                            unsigned threads) {
  ColourTable table;
  table.words = liveWords(ordered);
  table.guesses = table.words;
  for (const std::string& extra : extraGuesses) {
    if (table.guessId(extra) < 0) {
      table.guesses.push_back(extra);
    }
  }
  table.answers = answers == nullptr ? table.words : *answers;
  numberWords(table);
  table.colours.assign(table.guesses.size() * table.answers.size(), 0);
  parallelFor(table.guesses.size(), threads,
              [&table](unsigned, std::size_t guess) { colourGuess(table, guess); });
  return table;
}

}  // namespace fiveletter
