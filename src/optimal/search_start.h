// Where a search starts from a caller's answers, turns and rule: the answers
// that a guess allowed can still win, and the games that none can.
#ifndef FIVELETTER_OPTIMAL_SEARCH_START_H_
#define FIVELETTER_OPTIMAL_SEARCH_START_H_

#include <vector>

#include "optimal/hard_rule.h"
#include "optimal/node_search.h"
#include "optimal/optimal_search.h"
#include "optimal/search_context.h"
#include "optimal/search_value.h"

namespace fiveletter {

struct SearchStart {
  const SearchContext* context = nullptr;
  std::vector<int> answers;  // ascending, each a guess allowed
  int lostAlready = 0;       // answers that no guess allowed is
  int turnsLeft = 0;
  HardRule rule;             // the rule kept; none outside hard mode
  std::vector<int> guesses;  // the guesses allowed, ascending

  Node node() const { return {&answers, turnsLeft, &rule, &guesses}; }
  // Whether `guess` may be typed next.
  bool allows(int guess) const;
  // The guess of lowest number allowed, or -1.
  int anyGuess() const { return guesses.empty() ? -1 : guesses.front(); }
  // A value of the node as a cost over every game of the caller's.
  Cost costOf(Value value) const;
  Cost allLost() const { return {lostAlready + static_cast<int>(answers.size()), 0}; }
};

SearchStart makeStart(const SearchContext& context, const std::vector<int>& answers,
                      int turnsLeft, const HardRule& rule);

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_SEARCH_START_H_
