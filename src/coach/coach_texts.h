// The coach's sentences that carry figures: the best next guess and what it
// leads to, the rule a hard-mode guess breaks, lists of words.
#ifndef FIVELETTER_COACH_COACH_TEXTS_H_
#define FIVELETTER_COACH_COACH_TEXTS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// What best play costs over `games` games, `cost` counting the guesses from
// the next one on: how many it wins and their mean over the games won. At
// the start that is every guess; `left`, mid-game, says "games left" and
// "more guesses", the guesses still to come.
std::string costText(const Cost& cost, int games, bool left);

// The line that names the best next guess; one that is none of the `words`
// words that fit says that it can't be the answer but tells them apart.
std::string nextGuessText(const std::string& guess, bool fits, std::size_t words);

// The rule that a hard-mode guess breaks, as a sentence.
std::string hardBreakText(const HardBreak& broken);

// The words joined by commas.
std::string joinWords(const std::vector<std::string>& words);

// How a line that counts the words that fit lists them: ": " and the words
// when ten or fewer do, else nothing.
std::string wordsListed(const std::vector<std::string>& words);

// The line after an answer named from the list when `words`, words of the
// pool, fit too: how many, and which when ten or fewer.
std::string poolAlsoText(const std::vector<std::string>& words);

// The colour codes and the commands.
const char* coachHelp();

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_COACH_TEXTS_H_
