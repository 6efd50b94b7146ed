// Ranking every word of the list as the first guess.
#ifndef FIVELETTER_PLAYTHROUGH_RANK_FIRST_GUESSES_H_
#define FIVELETTER_PLAYTHROUGH_RANK_FIRST_GUESSES_H_

#include <string>
#include <vector>

#include "playthrough/tally.h"
#include "words/five_words.h"

struct RankedGuess {
  std::string firstGuess;
  Tally tally;
};

// Plays every live word of `ordered` as the first guess against every live
// word as the answer (playAllAnswers), on `threads` threads (at least one),
// and returns them best first: most games won, then the lowest mean, then in
// byte order of the word.
std::vector<RankedGuess> rankFirstGuesses(const FiveWords& ordered, unsigned threads);

#endif  // FIVELETTER_PLAYTHROUGH_RANK_FIRST_GUESSES_H_
