// The coach's sentences that carry figures: what a guess leads to, the rule
// a hard-mode guess breaks, a list of words.
#ifndef FIVELETTER_COACH_COACH_TEXTS_H_
#define FIVELETTER_COACH_COACH_TEXTS_H_

#include <string>
#include <vector>

#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// What best play costs over `games` games, each of which has had
// `guessesMade` guesses already: how many it wins and the mean guesses of a
// won game counted from the first guess. `left` says "games left".
std::string costText(const Cost& cost, int games, int guessesMade, bool left);

// The rule that a hard-mode guess breaks, as a sentence.
std::string hardBreakText(const HardBreak& broken);

// The words joined by commas.
std::string joinWords(const std::vector<std::string>& words);

// The colour codes and the commands.
const char* coachHelp();

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_COACH_TEXTS_H_
