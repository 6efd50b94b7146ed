// The one rule by which feedback narrows the candidates.
#ifndef FIVELETTER_WORDS_ELIMINATE_WORDS_H_
#define FIVELETTER_WORDS_ELIMINATE_WORDS_H_

#include <string>

#include "words/five_words.h"

namespace fiveletter {

// One letter test over positions startPos <= p < endPos. With removeIfFound
// true a word fails it when `letter` is at one of those positions; with
// removeIfFound false it fails when `letter` is at none of them. Letters are
// compared byte for byte, so case matters. Only positions 0 to 4 are ever
// examined, and a word shorter than endPos has no letter past its end.
struct LetterTest {
  char letter;
  int startPos;
  int endPos;
  bool removeIfFound;
};

// Whether a live word fails the test, and so is eliminated by it.
bool failsTest(const std::string& word, const LetterTest& test);

// Blanks the live slots whose word fails the test described by the arguments
// (see LetterTest). Blank slots are never tested. Returns the number of slots
// blanked.
int eliminateWords(FiveWords& fiveWords, char letter, int startPos, int endPos,
                   bool removeIfFound);

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_ELIMINATE_WORDS_H_
