/*
 * Puts each question to the shared Impl in the same order: impl_->start turns answers, turns left
 * and rule into a SearchStart, its node is searched, and costOf turns the value found into a Cost.
 * Only play fills a Tally instead, game by game.
 */
#include "optimal/optimal_search.h"

#include <algorithm>

#include "optimal/search_impl.h"

namespace fiveletter {

OptimalSearch::OptimalSearch(const ColourTable& set, OptimalRules rules, unsigned threads)
    : impl_(std::make_unique<Impl>(set, rules, threads)) {}

// Defaulted here, after search_impl.h is included, because unique_ptr can delete Impl only where
// its type is complete.
OptimalSearch::~OptimalSearch() = default;

Move OptimalSearch::best(const std::vector<int>& answers, int turnsLeft,
                         const HardRule& rule,
                         const std::function<void(std::size_t, std::size_t)>& progress) {
  const SearchStart start = impl_->start(answers, turnsLeft, rule);
  const ValuedGuess choice = impl_->best(start.node(), progress);
  // When no answer can be won any guess allowed is as good as another.
  const int guess =
      choice.guess < 0 && !answers.empty() ? start.anyGuess() : choice.guess;
  return {guess, start.costOf(choice.value)};
}

Cost OptimalSearch::after(int guess, const std::vector<int>& answers, int turnsLeft,
                          const HardRule& rule) {
  const SearchStart start = impl_->start(answers, turnsLeft, rule);
  // Checked before the search, since valuing a guess takes a turn to play it in.
  if (!start.allows(guess) || turnsLeft <= 0 || start.answers.empty()) {
    return start.allLost();
  }
  return start.costOf(impl_->valueOf(start.node(), guess));
}

Move OptimalSearch::bestFirst(
    const std::function<void(std::size_t, std::size_t)>& progress) {
  const SearchStart start = impl_->start(impl_->everyAnswer(), impl_->rules.turns, {});
  const ValuedGuess choice = impl_->best(start.node(), progress);
  // With no games at all, lostAlready is 0 and the guess stays -1.
  const int guess =
      choice.guess < 0 && start.lostAlready > 0 ? start.anyGuess() : choice.guess;
  return {guess, start.costOf(choice.value)};
}

Tally OptimalSearch::play(int first) {
  const SearchStart start = impl_->start(impl_->everyAnswer(), impl_->rules.turns, {});
  Tally tally;
  const bool playable = start.allows(first) && start.turnsLeft > 0;
  // With 3 games in lostAlready and 7 in the node, an unplayable `first` records 10 losses, a
  // playable one 3.
  const int lost = start.lostAlready + (playable ? 0 : start.node().size());
  for (int game = 0; game < lost; ++game) {
    tally.add(0);
  }
  if (playable && !start.answers.empty()) {
    impl_->playFirst(start.node(), first, tally);
  }
  return tally;
}

}  // namespace fiveletter
