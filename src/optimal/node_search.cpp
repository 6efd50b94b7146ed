#include "optimal/node_search.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "optimal/hard_step.h"

namespace fiveletter {

Value NodeSearch::smallValue(const Node& node) const {
  const int games = node.size();
  if (games == 0) {
    return 0;
  }
  // One game, one turn or none: guess an answer, each one is allowed.
  if (games == 1 || node.turnsLeft <= 1) {
    return leastValue(games, node.turnsLeft);
  }
  // Two games: guess one; if it is not the answer, the other one is.
  if (games == 2) {
    // The first game takes one guess and the second two, 1 + 2 = 3; two turns at least are left
    // here.
    return 3;
  }
  return -1;
}

HardRule NodeSearch::ruleAfter(const Node& parent, int guess,
                               std::uint8_t colouring) const {
  HardRule rule = *parent.rule;
  if (context_->hard) {
    rule.add(context_->set->guesses[static_cast<std::size_t>(guess)], colouring);
  }
  return rule;
}

Node NodeSearch::child(const Node& parent, int guess, const Part& part, ChildNode& owned,
                       bool made) const {
  if (!context_->hard) {
    return {&part.answers, parent.turnsLeft - 1, parent.rule, parent.guesses};
  }
  if (made) {
    return {&part.answers, parent.turnsLeft - 1, &owned.rule, &owned.guesses};
  }
  const ColourTable& set = *context_->set;
  owned.rule = ruleAfter(parent, guess, part.colouring);
  // The parent's guesses keep its rule: only what the colouring adds to it
  // is checked.
  const HardStep step(*parent.rule, owned.rule);
  if (step.none()) {
    owned.guesses = *parent.guesses;
  } else {
    owned.guesses.clear();
    for (const int next : *parent.guesses) {
      const auto g = static_cast<std::size_t>(next);
      if (step.passes(set.guesses[g], context_->letters[g])) {
        owned.guesses.push_back(next);
      }
    }
  }
  return {&part.answers, parent.turnsLeft - 1, &owned.rule, &owned.guesses};
}

Value NodeSearch::value(const Node& node, Value bound) {
  const Value small = smallValue(node);
  if (small >= 0) {
    return small;
  }
  const MemoKey key = memoKey(*node.answers, node.turnsLeft, *node.rule);
  return valueWith(node, key, memo_->find(key), bound);
}

Value NodeSearch::valueWith(const Node& node, const MemoKey& key, MemoEntry known,
                            Value bound) {
  if (known.exact || known.value >= bound) {
    return known.value;
  }
  const Value floor = losingFloor(*node.answers, node.turnsLeft);
  const Value least = std::max(leastValue(node.size(), node.turnsLeft), floor);
  if (least >= bound) {
    return least;
  }
  const Value found = node.turnsLeft == 2
                          ? twoLeft(node, bound)
                          : searchGuesses(node, std::max(known.value, least), bound);
  memo_->store(key, {found, found < bound});
  // A node of three turns left that loses a game, and holds no set known to
  // lose one: the set it holds spares the search of others that hold it.
  if (node.turnsLeft == 3 && found >= kLostGame && floor == 0) {
    keepLosingCore(node);
  }
  return found;
}

}  // namespace fiveletter
