// The value of one guess at a node: each game pays the guess, and each
// colouring its value with a turn fewer. The colourings' least values are
// raised step by step, from what costs least to find out to what costs
// most, and the guess is left as soon as they pass the bound.
#include <cstddef>
#include <vector>

#include "optimal/node_search.h"

namespace fiveletter {

namespace {

// The children of a node after one guess, each made when first asked for.
class Children {
 public:
  Children(const NodeSearch& search, const Node& parent, int guess,
           const std::vector<Part>& parts)
      : search_(search),
        parent_(parent),
        guess_(guess),
        parts_(parts),
        owned_(parts.size()),
        made_(parts.size(), false) {}

  Node at(std::size_t i) {
    const Node next = search_.child(parent_, guess_, parts_[i], owned_[i], made_[i]);
    made_[i] = true;
    return next;
  }

 private:
  const NodeSearch& search_;
  const Node& parent_;
  int guess_;
  const std::vector<Part>& parts_;
  std::vector<ChildNode> owned_;
  std::vector<bool> made_;
};

// What is known of a guess's value while its colourings are looked at.
struct Known {
  std::vector<Value> least;  // [colouring]: its value, or a lower bound of it
  Value sum = 0;             // the guess's, or a lower bound of it
  Value bound = 0;

  // Raises the least value of colouring `i` to `value`; whether the guess
  // has then passed the bound.
  bool raise(std::size_t i, Value value) {
    sum += value - least[i];
    least[i] = value;
    return sum >= bound;
  }
};

}  // namespace

Value NodeSearch::valueOf(const Node& node, int guess, Value bound) {
  const std::vector<Part> parts = partitioner_.split(guess, *node.answers);
  const int left = node.turnsLeft - 1;
  Known known{std::vector<Value>(parts.size()), node.size(), bound};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    known.least[i] = leastValue(static_cast<int>(parts[i].answers.size()), left);
    known.sum += known.least[i];
  }
  if (known.sum >= bound) {
    return known.sum;
  }
  // What is known of the sets that lose a game, in normal play, then what
  // the memo knows of each colouring, then, with three turns left or
  // more, the bound of one guess (cheap beside a search), then searches.
  std::vector<MemoKey> keys(parts.size());
  std::vector<MemoEntry> entries(parts.size());
  Children children{*this, node, guess, parts};
  for (std::size_t i = 0; left <= 3 && i < parts.size(); ++i) {
    const Value floor = losingFloor(parts[i].answers, left);
    if (floor > known.least[i] && known.raise(i, floor)) {
      return known.sum;
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (remembered(parts[i].answers.size(), left)) {
      keys[i] =
          memoKey(parts[i].answers, left, ruleAfter(node, guess, parts[i].colouring));
      entries[i] = memo_->find(keys[i]);
      if (entries[i].value > known.least[i] && known.raise(i, entries[i].value)) {
        return known.sum;
      }
    }
  }
  for (std::size_t i = 0; left >= 3 && i < parts.size(); ++i) {
    if (remembered(parts[i].answers.size(), left) && entries[i].value == 0) {
      entries[i] = oneGuessBound(children.at(i));
      memo_->store(keys[i], entries[i]);
      if (entries[i].value > known.least[i] && known.raise(i, entries[i].value)) {
        return known.sum;
      }
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The colouring must cost less than the bound leaves it once the others
    // cost their least.
    const Value budget = bound - (known.sum - known.least[i]);
    const Node next = children.at(i);
    const Value found = remembered(parts[i].answers.size(), left)
                            ? valueWith(next, keys[i], entries[i], budget)
                            : value(next, budget);
    if (known.raise(i, found)) {
      return known.sum;
    }
  }
  return known.sum;
}

}  // namespace fiveletter
