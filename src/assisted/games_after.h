// The games a player can still be in after the colours seen so far.
#ifndef FIVELETTER_ASSISTED_GAMES_AFTER_H_
#define FIVELETTER_ASSISTED_GAMES_AFTER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "gametree/game_set.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

// Sets `games` to one branch after the guesses of `opening` (at most kTurns -
// 1): the answers to which guess i of it gives colouring `colourings[i]`
// (colouring keys), each, and the words the assistant holds live once those
// colours are typed. False, leaving `games` alone, when no answer gives them.
bool gamesAfter(const GameSet& set, const std::vector<int>& opening,
                const std::vector<std::uint8_t>& colourings, Prefix& games);

}  // namespace fiveletter

#endif  // FIVELETTER_ASSISTED_GAMES_AFTER_H_
