// The best guess found so far at a node, of the guesses tried in any order:
// the one of least value, and of these the one of lowest number.
#ifndef FIVELETTER_OPTIMAL_BEST_SO_FAR_H_
#define FIVELETTER_OPTIMAL_BEST_SO_FAR_H_

#include <limits>

#include "optimal/node_search.h"
#include "optimal/search_memo.h"
#include "optimal/search_value.h"

namespace fiveletter {

struct BestSoFar {
  ValuedGuess best{-1, kNoBound};

  // Starts from the node's value when `known` is exact: a guess that reaches
  // it is best, the one of lowest number among those that do, and every other
  // one is cut as soon as it passes it. The guess stands for none yet, of a
  // number above every guess's.
  explicit BestSoFar(MemoEntry known) {
    if (known.exact) {
      best = {std::numeric_limits<int>::max(), known.value};
    }
  }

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

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_BEST_SO_FAR_H_
