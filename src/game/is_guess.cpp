/*
 * Tests the length and plain byte ranges, so the result does not depend on the locale.
 */
#include "game/is_guess.h"

#include <algorithm>

#include "words/five_words.h"

namespace fiveletter {

bool isGuess(const std::string& word) {
  const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
  return word.size() == kWordLength && std::all_of(word.begin(), word.end(), isLetter);
}

}  // namespace fiveletter
