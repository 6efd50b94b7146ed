// What an OptimalSearch holds: the context of its colour table, the memo its
// threads share, and a node search per thread.
#ifndef FIVELETTER_OPTIMAL_SEARCH_IMPL_H_
#define FIVELETTER_OPTIMAL_SEARCH_IMPL_H_

#include <cstddef>
#include <functional>
#include <vector>

#include "game/tally.h"
#include "optimal/best_so_far.h"
#include "optimal/node_search.h"
#include "optimal/optimal_search.h"
#include "optimal/search_context.h"
#include "optimal/search_memo.h"
#include "optimal/search_start.h"

namespace fiveletter {

struct OptimalSearch::Impl {
  // About the most the memo holds: a shard whose entries, counted as
  // SearchMemo counts them, pass its share of this is emptied. The game set
  // and the rest of the search take their memory besides.
  static constexpr std::size_t kMemoBytes = std::size_t{160} << 20;

  Impl(const ColourTable& set, OptimalRules rules, unsigned threads);

  SearchStart start(const std::vector<int>& answers, int turnsLeft,
                    const HardRule& rule) const {
    return makeStart(context, answers, turnsLeft, rule);
  }
  // The answer numbers of every answer of the set.
  std::vector<int> everyAnswer() const;
  // The exact value of `guess` at `node`, its colourings searched on every
  // thread.
  Value valueOf(const Node& node, int guess);
  // NodeSearch::best at `node`, its guesses tried on every thread;
  // `progress(done, total)` after each guess settled.
  ValuedGuess best(const Node& node,
                   const std::function<void(std::size_t, std::size_t)>& progress);
  // Offers `so` each guess of `order` from `from` on, on every thread, each
  // searched below `cap` as well as below the bound `so` sets it; `settled`
  // after each one.
  void settleAll(const Node& node, const std::vector<std::pair<Value, int>>& order,
                 std::size_t from, BestSoFar& so, Value cap,
                 const std::function<void()>& settled);
  // Adds every game of `node` to `tally`, `guess` guessed after `played`
  // guesses and the best guess at each node after it.
  void play(NodeSearch& search, const Node& node, int guess, int played, Tally& tally);
  // Adds the games of `part`, a colouring of `guess` at `node`.
  void playPart(NodeSearch& search, const Node& node, int guess, const Part& part,
                int played, Tally& tally);
  // play from the first guess, its colourings played on every thread.
  void playFirst(const Node& node, int first, Tally& tally);

  OptimalRules rules;
  unsigned threads;
  SearchContext context;
  SearchMemo memo;
  std::vector<NodeSearch> searches;  // [worker]
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_SEARCH_IMPL_H_
