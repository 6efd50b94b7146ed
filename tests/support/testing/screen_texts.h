// For tests that read the assistant's screen: its texts written out as the
// player sees them, apart from the program's own, so that a changed text
// fails the tests.
#ifndef FIVELETTER_TESTING_SCREEN_TEXTS_H_
#define FIVELETTER_TESTING_SCREEN_TEXTS_H_

#include <string>

#include "words/five_words.h"

namespace fiveletter {

// The five questions of a turn, one a letter.
inline std::string letterPrompts() {
  std::string text;
  for (int j = 1; j <= kWordLength; ++j) {
    text += "Was letter " + std::to_string(j) + " green(1), yellow(2), or grey(3)? ";
  }
  return text;
}

// The line that ends a game whose colours rule out every word.
inline const std::string kNoWordsLeft =
    "No words left! Check the colours you entered; the answer may not be in "
    "fivewords.txt\n";

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_SCREEN_TEXTS_H_
