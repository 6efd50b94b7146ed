// The search of one node of the game: the answers still possible, the turns
// left and, in hard mode, the rule kept. Values are search_value.h's; a node
// of d turns left costs its answers' count (each game pays the guess) plus
// the values of its colourings with d - 1 left.
#ifndef FIVELETTER_OPTIMAL_NODE_SEARCH_H_
#define FIVELETTER_OPTIMAL_NODE_SEARCH_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "optimal/hard_rule.h"
#include "optimal/losing_sets.h"
#include "optimal/partition.h"
#include "optimal/search_context.h"
#include "optimal/search_memo.h"
#include "optimal/search_value.h"

namespace fiveletter {

// A node's answers are answer numbers in ascending order, each a guess that
// the node's rule allows; its guesses are those the rule allows, ascending.
struct Node {
  const std::vector<int>* answers;
  int turnsLeft;
  const HardRule* rule;
  const std::vector<int>* guesses;

  int size() const { return static_cast<int>(answers->size()); }
};

// What a child node owns: in hard mode its rule and the guesses it allows.
struct ChildNode {
  HardRule rule;
  std::vector<int> guesses;
};

// Nodes the memo holds: smaller ones, or those of one turn left, are worked
// out at once (see NodeSearch::smallValue).
inline bool remembered(std::size_t games, int turnsLeft) {
  return games >= 3 && turnsLeft >= 2;
}

struct ValuedGuess {
  int guess = -1;
  Value value = 0;
};

// One thread's search; the memo may be shared with other threads'.
class NodeSearch {
 public:
  NodeSearch(const SearchContext& context, SearchMemo& memo)
      : context_(&context),
        memo_(&memo),
        partitioner_(context),
        losingTwoLeft_(context.set->answers.size()),
        losingThreeLeft_(context.set->answers.size()) {}

  // The value of the node's best strategy, exact when it is below `bound`;
  // otherwise a lower bound of it no lower than `bound`.
  Value value(const Node& node, Value bound);
  // The same for the strategies that guess `guess` (one the node allows)
  // next; the node has a turn left at least.
  Value valueOf(const Node& node, int guess, Value bound);
  // The guess of least value, the one of lowest number among equals, and its
  // value; guess -1 when the node has no games or allows no guess.
  ValuedGuess best(const Node& node);
  // The child of `parent` after `guess` gave the colouring of `part`, with
  // `owned` holding what it owns, already made by an earlier call if `made`.
  Node child(const Node& parent, int guess, const Part& part, ChildNode& owned,
             bool made = false) const;
  Partitioner& partitioner() { return partitioner_; }
  // The guesses that split the node, with the least value of each, in the
  // order of least value, then of guess number; the node has three turns
  // left at least.
  std::vector<std::pair<Value, int>> orderedGuesses(const Node& node);

 private:
  // The value of a node whose size or turns make it a case of its own, or
  // -1 when it is none.
  Value smallValue(const Node& node) const;
  Value valueWith(const Node& node, const MemoKey& key, MemoEntry known, Value bound);
  HardRule ruleAfter(const Node& parent, int guess, std::uint8_t colouring) const;
  // value() for a node of three turns left or more, of which `floor` is a
  // lower bound already known.
  Value searchGuesses(const Node& node, Value floor, Value bound);
  // The value of a node of two turns left: exact, or a lower bound no lower
  // than `bound` when every guess loses a game and the bound allows none.
  Value twoLeft(const Node& node, Value bound);
  // Whether an answer of the node tells all the others apart: then guessing
  // it costs the least that any strategy can.
  bool anAnswerSplitsAll(const Node& node) const;
  // Whether none of `guesses` tells `answers` apart: in normal play one of
  // the losing sets of two turns left known, or found by trying every guess
  // and then kept.
  bool noGuessSplits(const std::vector<int>& answers, const std::vector<int>& guesses);
  // In normal play, whether a colouring of `guess` over `answers` holds a
  // losing set of two turns left, known or, when `search`, found; `lost`
  // then points at it.
  bool losesAfter(int guess, const std::vector<int>& answers, bool search,
                  const std::vector<int>** lost);
  // In normal play, once the node, of three turns left, is known to lose a
  // game: keeps a set of its answers that loses one too, each guess leaving
  // a colouring that holds a losing set of two turns left.
  void keepLosingCore(const Node& node);
  // The least value of a node known to lose a game, in normal play, or 0.
  Value losingFloor(const std::vector<int>& answers, int turnsLeft) const;
  Value twoLeftValue(const Node& node, Shape shape) const;
  // Whether `guess` is one of the node's answers.
  bool wonBy(const Node& node, int guess) const;
  // What one guess of the node tells of its value: exact when an answer
  // tells every other one apart, else a lower bound; three turns left.
  MemoEntry oneGuessBound(const Node& node);
  ValuedGuess bestOfMany(const Node& node);

  const SearchContext* context_;
  SearchMemo* memo_;
  Partitioner partitioner_;
  LosingSets losingTwoLeft_;
  LosingSets losingThreeLeft_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_NODE_SEARCH_H_
