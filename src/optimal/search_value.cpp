/*
 * Gives the floor of a node's cost and splits a packed value back into games lost and guesses.
 */
#include "optimal/search_value.h"

namespace fiveletter {

Value leastValue(int games, int turnsLeft) {
  if (turnsLeft <= 0) {
    return lostValue(games, 0);
  }
  if (games == 1) {
    return 1;
  }
  if (turnsLeft == 1) {
    return 1 + lostValue(games - 1, 1);
  }
  return 2 * Value{games} - 1;
}

Cost costOf(Value value, int turnsLeft) {
  // With 3 turns left, two games lost and 5 guesses in won games make 2 * (kLostGame + 3) + 5,
  // which divides back into 2 and 5.
  const Value perLost = kLostGame + turnsLeft;
  return {static_cast<int>(value / perLost), value % perLost};
}

}  // namespace fiveletter
