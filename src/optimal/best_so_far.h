// The best guess found so far at a node, of the guesses tried in any order:
// the one of least value, and of these the one of lowest number.
#ifndef FIVELETTER_OPTIMAL_BEST_SO_FAR_H_
#define FIVELETTER_OPTIMAL_BEST_SO_FAR_H_

#include "optimal/node_search.h"
#include "optimal/search_value.h"

struct BestSoFar {
  Choice best{-1, kNoBound};

  // The bound that `guess`, of least value `least`, must come below to beat
  // the best: its value, one more for a guess of lower number, which wins a
  // tie. -1 when its least value already loses.
  Value boundFor(Value least, int guess) const {
    const bool lower = guess < best.guess;
    if (least < best.value || (least == best.value && lower)) {
      return lower ? best.value + 1 : best.value;
    }
    return -1;
  }
  // Takes `guess` as the best when its search under `bound` found its exact
  // value, and that beats the best.
  void offer(int guess, Value found, Value bound) {
    if (found < bound &&
        (found < best.value || (found == best.value && guess < best.guess))) {
      best = {guess, found};
    }
  }
};

#endif  // FIVELETTER_OPTIMAL_BEST_SO_FAR_H_
