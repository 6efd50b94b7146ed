// What any guess costs at a position of a game, whether the colour table holds
// it or not: the games it wins and their guesses, with best play after it.
#ifndef FIVELETTER_COACH_GUESS_COST_H_
#define FIVELETTER_COACH_GUESS_COST_H_

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/colour_table.h"
#include "game/tally.h"
#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// What `guess`, five letters a to z, costs over the games of `answers` (answer
// numbers of `table`, the table `search` searches) with `turnsLeft` guesses
// left, counted from this guess: each colouring the answers give it is played
// best after it, keeping `rule` and what the colouring adds when `hard`. The
// same as OptimalSearch::after for a guess of the table. `progress(done,
// total)` is called as colourings are settled.
Cost guessCost(OptimalSearch& search, const ColourTable& table, const std::string& guess,
               const std::vector<int>& answers, int turnsLeft, const HardRule& rule,
               bool hard,
               const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_GUESS_COST_H_
