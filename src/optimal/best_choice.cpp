// The node search's choice of a guess: the guess of least value, and of
// these the one of lowest number.
#include <algorithm>

#include "optimal/best_so_far.h"
#include "optimal/node_search.h"

namespace fiveletter {

ValuedGuess NodeSearch::best(const Node& node) {
  if (node.size() == 0 || node.guesses->empty()) {
    return {-1, node.size() == 0 ? 0 : lostValue(node.size(), node.turnsLeft)};
  }
  if (node.turnsLeft <= 0) {
    return {node.guesses->front(), lostValue(node.size(), 0)};
  }
  // With one turn left, or two games, only an answer can be best: each wins
  // one game now, any other guess none.
  if (node.turnsLeft == 1 || node.size() <= 2) {
    int lowest = -1;
    for (const int answer : *node.answers) {
      const int guess = context_->answerGuess[static_cast<std::size_t>(answer)];
      lowest = lowest < 0 ? guess : std::min(lowest, guess);
    }
    return {lowest, smallValue(node)};
  }
  if (node.turnsLeft == 2) {
    ValuedGuess best{-1, kNoBound};
    for (const int guess : *node.guesses) {
      const Value value = twoLeftValue(node, partitioner_.shape(guess, *node.answers));
      if (value < best.value) {
        best = {guess, value};
      }
    }
    return best;
  }
  return bestOfMany(node);
}

ValuedGuess NodeSearch::bestOfMany(const Node& node) {
  BestSoFar so(memo_->find(memoKey(*node.answers, node.turnsLeft, *node.rule)));
  for (const auto& [least, guess] : orderedGuesses(node)) {
    // In the order of least value, then of guess number: once one cannot
    // win, none after it can.
    const Value bound = so.boundFor(least, guess);
    if (bound < 0) {
      break;
    }
    so.offer(guess, valueOf(node, guess, bound), bound);
  }
  return so.best;
}

}  // namespace fiveletter
