// The one rule by which feedback narrows the candidates.
#ifndef FIVELETTER_WORDS_ELIMINATE_WORDS_H_
#define FIVELETTER_WORDS_ELIMINATE_WORDS_H_

#include "words/five_words.h"

// Blanks live slots by one letter test over positions startPos <= p < endPos.
// With removeIfFound true a word goes when `letter` is at one of those
// positions; with removeIfFound false it goes when `letter` is at none of them.
// Letters are compared byte for byte, so case matters. Only positions 0 to 4
// are ever examined, and a word shorter than endPos has no letter past its
// end. Blank slots are never tested. Returns the number of slots blanked.
int eliminateWords(FiveWords& fiveWords, char letter, int startPos, int endPos,
                   bool removeIfFound);

#endif  // FIVELETTER_WORDS_ELIMINATE_WORDS_H_
