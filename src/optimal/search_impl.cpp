/*
 * Values a guess and plays out whole games by splitting a node's answers into parts that share a
 * colouring and passing each part to a node search. valueOf adds up what the parts cost, while
 * playFirst, playPart and play follow the best guesses down the tree and record every game in a
 * tally. The first split is shared out over threads: each worker uses the search at its own index,
 * and all of them share one memo.
 */
#include "optimal/search_impl.h"

#include <algorithm>
#include <numeric>

#include "game/parallel.h"

namespace fiveletter {

namespace {

// Whether the guess that split `node` into `parts` is one of its answers:
// that one is in no part.
bool wonNow(const std::vector<Part>& parts, const Node& node) {
  std::size_t rest = 0;
  for (const Part& part : parts) {
    rest += part.answers.size();
  }
  return rest < node.answers->size();
}

}  // namespace

// At least one thread is kept, so searches.front() exists for the splits made before the workers
// start.
OptimalSearch::Impl::Impl(const ColourTable& set, OptimalRules searchRules,
                          unsigned searchThreads)
    : rules{std::clamp(searchRules.turns, 0, kTurns), searchRules.hard},
      threads(std::max(searchThreads, 1u)),
      context(makeSearchContext(set, searchRules.hard)),
      memo(kMemoBytes) {
  for (unsigned worker = 0; worker < threads; ++worker) {
    searches.emplace_back(context, memo);
  }
}

std::vector<int> OptimalSearch::Impl::everyAnswer() const {
  std::vector<int> answers(context.set->answers.size());
  std::iota(answers.begin(), answers.end(), 0);
  return answers;
}

Value OptimalSearch::Impl::valueOf(const Node& node, int guess) {
  const std::vector<Part> parts =
      searches.front().partitioner().split(guess, *node.answers);
  std::vector<Value> values(parts.size());
  parallelFor(parts.size(), threads, [&](unsigned worker, std::size_t i) {
    ChildNode owned;
    NodeSearch& search = searches[worker];
    values[i] = search.value(search.child(node, guess, parts[i], owned), kNoBound);
  });
  // Starting at node.size() charges each game for this guess; an answer that is the guess is in no
  // part and costs nothing more. With three answers, one of them the guess and the others alone in
  // parts with a turn left, the value is 3 + 1 + 1 = 5.
  return std::accumulate(values.begin(), values.end(), Value{node.size()});
}

void OptimalSearch::Impl::playPart(NodeSearch& search, const Node& node, int guess,
                                   const Part& part, int played, Tally& tally) {
  ChildNode owned;
  const Node next = search.child(node, guess, part, owned);
  // With no turn left there is no best guess to ask for, so each answer of the part is recorded as
  // 0 instead of a number of guesses.
  if (next.turnsLeft <= 0) {
    for (std::size_t game = 0; game < part.answers.size(); ++game) {
      tally.add(0);
    }
    return;
  }
  play(search, next, search.best(next).guess, played + 1, tally);
}

void OptimalSearch::Impl::play(NodeSearch& search, const Node& node, int guess,
                               int played, Tally& tally) {
  const std::vector<Part> parts = search.partitioner().split(guess, *node.answers);
  if (wonNow(parts, node)) {
    tally.add(played + 1);
  }
  for (const Part& part : parts) {
    playPart(search, node, guess, part, played, tally);
  }
}

void OptimalSearch::Impl::playFirst(const Node& node, int first, Tally& tally) {
  // The first guess's colourings share out over the threads, each thread
  // adding up games of its own.
  const std::vector<Part> parts =
      searches.front().partitioner().split(first, *node.answers);
  std::vector<Tally> tallies(threads);
  parallelFor(parts.size(), threads, [&](unsigned worker, std::size_t i) {
    playPart(searches[worker], node, first, parts[i], 0, tallies[worker]);
  });
  for (const Tally& part : tallies) {
    addGames(tally, part);
  }
  if (wonNow(parts, node)) {
    tally.add(1);
  }
}

}  // namespace fiveletter
