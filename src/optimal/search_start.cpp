/*
 * Turns a caller's position into a node that can be searched, setting aside the answers that can't
 * be won. The allowed guesses are gathered first, since the answers are then checked against them,
 * and costOf later adds the set-aside games back to the result.
 */
#include "optimal/search_start.h"

#include <algorithm>
#include <cstddef>

#include "game/is_guess.h"

namespace fiveletter {

bool SearchStart::allows(int guess) const {
  return std::binary_search(guesses.begin(), guesses.end(), guess);
}

Cost SearchStart::costOf(Value value) const {
  Cost cost = fiveletter::costOf(value, turnsLeft);
  cost.lost += lostAlready;
  return cost;
}

SearchStart makeStart(const SearchContext& context, const std::vector<int>& answers,
                      int turnsLeft, const HardRule& rule) {
  SearchStart start;
  start.context = &context;
  start.turnsLeft = std::max(turnsLeft, 0);
  if (context.hard) {
    start.rule = rule;
  }
  const ColourTable& set = *context.set;
  // context.guesses is ascending and filtering keeps that order, which the binary search in allows
  // depends on.
  for (const int guess : context.guesses) {
    if (!context.hard ||
        start.rule.allows(set.guesses[static_cast<std::size_t>(guess)])) {
      start.guesses.push_back(guess);
    }
  }
  for (const int answer : answers) {
    const int guess = context.answerGuess[static_cast<std::size_t>(answer)];
    // An answer that is no guess has -1 here and counts as lost, as does one the hard rule
    // forbids.
    if (guess >= 0 && start.allows(guess)) {
      start.answers.push_back(answer);
    } else {
      ++start.lostAlready;
    }
  }
  std::sort(start.answers.begin(), start.answers.end());
  return start;
}

}  // namespace fiveletter
