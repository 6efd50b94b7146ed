// A player who asks the coach at every turn and types its first choice.
#ifndef FIVELETTER_ASSISTED_COACHED_H_
#define FIVELETTER_ASSISTED_COACHED_H_

#include <vector>

#include "assisted/rank_guesses.h"
#include "game/tally.h"
#include "gametree/game_set.h"
#include "gametree/rank_openings.h"

namespace fiveletter {

// Plays every answer: the guesses of `opening` first, or without one the
// coach's own first choice; then at every turn while the game is open the
// coach's first choice, the best next guess over the games still consistent
// with the colours seen, with the assistant playing after it. Once the
// assistant announces the answer the player types it next. When `paths` is
// given, it gets for every answer the guesses of the opening, or the coach's
// first guess, then the coach's choices in that game, in order; an announced
// answer typed is no choice of the coach's and is left out. `progress` is
// called after each branch of games the first guesses leave open. Each such
// branch is ranked on one thread, so with `opening` given what the search
// cuts is the same on any number of threads. Counts the guesses tried.
Tally playCoached(const GameSet& set, const std::vector<int>& opening,
                  const SearchOptions& options,
                  std::vector<std::vector<int>>* paths = nullptr,
                  const Progress& progress = {});

}  // namespace fiveletter

#endif  // FIVELETTER_ASSISTED_COACHED_H_
