// A strategy's cost over a node's games as one number that adds up over the
// node's colourings: each game won counts its guesses from the node on, each
// game lost counts kLostGame plus the guesses it still makes (all the turns
// left). At a fixed number of turns left it orders as Cost does, games lost
// first, since the guesses of the games won stay below kLostGame.
#ifndef FIVELETTER_OPTIMAL_SEARCH_VALUE_H_
#define FIVELETTER_OPTIMAL_SEARCH_VALUE_H_

#include <limits>

#include "optimal/optimal_search.h"

namespace fiveletter {

using Value = long long;
inline constexpr Value kLostGame = Value{1} << 32;
inline constexpr Value kNoBound = std::numeric_limits<Value>::max() / 4;

// `games` games lost with `turnsLeft` guesses left.
inline Value lostValue(int games, int turnsLeft) {
  return games * (kLostGame + turnsLeft);
}

// The least a node of `games` games (at least one) can cost with `turnsLeft`
// guesses left: one game at best is won on the next guess, every other one
// needs two at least; with one guess left all but one are lost.
Value leastValue(int games, int turnsLeft);

// The games lost and the guesses of the games won that `value` stands for.
Cost costOf(Value value, int turnsLeft);

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_SEARCH_VALUE_H_
