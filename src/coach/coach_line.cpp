#include "coach/coach_line.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <vector>

#include "game/colouring_text.h"
#include "game/is_guess.h"

namespace fiveletter {

namespace {

char foldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetter(char c) {
  return c >= 'a' && c <= 'z';
}

// The blank-separated words of `line`, capitals folded.
std::vector<std::string> wordsOf(const std::string& line) {
  std::string folded(line);
  std::transform(folded.begin(), folded.end(), folded.begin(), foldCase);
  std::istringstream words(folded);
  std::vector<std::string> result;
  for (std::string word; words >> word;) {
    result.push_back(word);
  }
  return result;
}

// A word alone: a command, or a guess without its colours.
CoachLine single(const std::string& word) {
  if (word == "undo") {
    return {CoachLine::Kind::kUndo, "", {}};
  }
  if (word == "quit") {
    return {CoachLine::Kind::kQuit, "", {}};
  }
  if (word == "help") {
    return {CoachLine::Kind::kHelp, "", {}};
  }
  if (isGuess(word)) {
    return {CoachLine::Kind::kBadColours, word, {}};
  }
  return {};
}

// The colours of the words after the guess, run together.
bool readColours(const std::vector<std::string>& words, TurnCodes& codes) {
  std::string digits;
  for (std::size_t w = 1; w < words.size(); ++w) {
    digits += words[w];
  }
  return readColouring(digits, codes);
}

// Whether a line whose first word is no guess was meant as one: that word
// holds a letter and a digit follows it.
bool typedAsGuess(const std::vector<std::string>& words) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto holdsDigit = [&isDigit](const std::string& word) {
    return std::any_of(word.begin(), word.end(), isDigit);
  };
  return std::any_of(words[0].begin(), words[0].end(), isLetter) &&
         std::any_of(words.begin() + 1, words.end(), holdsDigit);
}

}  // namespace

CoachLine parseCoachLine(const std::string& line) {
  const std::vector<std::string> words = wordsOf(line);
  if (words.size() == 1) {
    return single(words[0]);
  }
  if (words.empty()) {
    return {};
  }
  if (!isGuess(words[0])) {
    return typedAsGuess(words) ? CoachLine{CoachLine::Kind::kBadGuess, words[0], {}}
                               : CoachLine{};
  }
  CoachLine guess{CoachLine::Kind::kGuess, words[0], {}};
  if (!readColours(words, guess.codes)) {
    guess.kind = CoachLine::Kind::kBadColours;
  }
  return guess;
}

}  // namespace fiveletter
