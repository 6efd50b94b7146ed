#include "optimal/node_search.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Nodes worth remembering: smaller ones, or those of one turn left, are
// worked out at once (see smallValue).
bool remembered(std::size_t games, int turnsLeft) {
  return games >= 3 && turnsLeft >= 2;
}

}  // namespace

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

Node NodeSearch::child(const Node& parent, int guess, const Part& part,
                       ChildNode& owned) const {
  if (!context_->hard) {
    return {&part.answers, parent.turnsLeft - 1, parent.rule, parent.guesses};
  }
  const GameSet& set = *context_->set;
  owned.rule = ruleAfter(parent, guess, part.colouring);
  owned.guesses.clear();
  for (const int next : *parent.guesses) {
    if (owned.rule.allows(set.guesses[static_cast<std::size_t>(next)])) {
      owned.guesses.push_back(next);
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
  const Value least = leastValue(node.size(), node.turnsLeft);
  if (least >= bound) {
    return least;
  }
  const Value found = node.turnsLeft == 2 ? twoLeft(node) : searchGuesses(node, bound);
  memo_->store(key, {found, found < bound || node.turnsLeft == 2});
  return found;
}

Value NodeSearch::valueOf(const Node& node, int guess, Value bound) {
  const std::vector<Part> parts = partitioner_.split(guess, *node.answers);
  const int left = node.turnsLeft - 1;
  // What is known of the node so far: each game pays this guess, and each
  // colouring at least its least value, raised as its search goes on.
  Value known = node.size();
  std::vector<Value> least(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    least[i] = leastValue(static_cast<int>(parts[i].answers.size()), left);
    known += least[i];
  }
  if (known >= bound) {
    return known;
  }
  std::vector<MemoKey> keys(parts.size());
  std::vector<MemoEntry> entries(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!remembered(parts[i].answers.size(), left)) {
      continue;
    }
    keys[i] = memoKey(parts[i].answers, left, ruleAfter(node, guess, parts[i].colouring));
    entries[i] = memo_->find(keys[i]);
    if (entries[i].value > least[i]) {
      known += entries[i].value - least[i];
      least[i] = entries[i].value;
      if (known >= bound) {
        return known;
      }
    }
  }
  // With three turns left or more, a colouring's one-guess bound is cheap
  // beside its search, and may settle the guess before any search.
  for (std::size_t i = 0; left >= 3 && i < parts.size(); ++i) {
    if (!remembered(parts[i].answers.size(), left) || entries[i].value != 0) {
      continue;
    }
    ChildNode owned;
    entries[i] = oneGuessBound(child(node, guess, parts[i], owned));
    memo_->store(keys[i], entries[i]);
    known += entries[i].value - least[i];
    least[i] = entries[i].value;
    if (known >= bound) {
      return known;
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The colouring must cost less than the bound leaves it once the others
    // cost their least.
    const Value budget = bound - (known - least[i]);
    ChildNode owned;
    const Node next = child(node, guess, parts[i], owned);
    const Value found = remembered(parts[i].answers.size(), left)
                            ? valueWith(next, keys[i], entries[i], budget)
                            : value(next, budget);
    known += found - least[i];
    if (known >= bound) {
      return known;
    }
  }
  return known;
}
