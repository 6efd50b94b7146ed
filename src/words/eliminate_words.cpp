#include "words/eliminate_words.h"

#include <algorithm>

namespace fiveletter {

namespace {

// Whether `letter` is at a position p with startPos <= p < endPos, looking
// only at positions that exist in the word and lie within the five letters.
bool holdsLetter(const std::string& word, char letter, int startPos, int endPos) {
  const int wordEnd = static_cast<int>(lettersIn(word));
  for (int p = std::max(startPos, 0); p < std::min(endPos, wordEnd); ++p) {
    if (word[static_cast<std::size_t>(p)] == letter) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool failsTest(const std::string& word, const LetterTest& test) {
  return holdsLetter(word, test.letter, test.startPos, test.endPos) == test.removeIfFound;
}

int eliminateWords(FiveWords& fiveWords, char letter, int startPos, int endPos,
                   bool removeIfFound) {
  const LetterTest test{letter, startPos, endPos, removeIfFound};
  int count = 0;
  for (std::string& word : fiveWords) {
    if (!word.empty() && failsTest(word, test)) {
      word.clear();
      ++count;
    }
  }
  return count;
}

}  // namespace fiveletter
