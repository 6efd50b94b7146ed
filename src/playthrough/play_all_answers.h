// Every game from one first guess, played at once as a game tree.
#ifndef FIVELETTER_PLAYTHROUGH_PLAY_ALL_ANSWERS_H_
#define FIVELETTER_PLAYTHROUGH_PLAY_ALL_ANSWERS_H_

#include <string>

#include "playthrough/tally.h"
#include "words/five_words.h"

// Plays `firstGuess` against every live word of `ordered` (a table loaded and
// ordered as at start-up) as the answer, then each suggestion as the next
// guess, and counts the games as guessesToWin does. The figures are those of
// playGame for every answer; the work is not: answers that get the same
// colours for the same guesses leave the same words live and get the same
// suggestion, so they share one branch of the tree, and each branch's
// eliminations are done once for all of its answers.
Tally playAllAnswers(const FiveWords& ordered, const std::string& firstGuess);

#endif  // FIVELETTER_PLAYTHROUGH_PLAY_ALL_ANSWERS_H_
