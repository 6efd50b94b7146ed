// The pruned search that every ranking of the game tree runs: the best few
// of many items, tried on several threads.
#ifndef FIVELETTER_GAMETREE_PRUNED_SEARCH_H_
#define FIVELETTER_GAMETREE_PRUNED_SEARCH_H_

#include <cstddef>
#include <utility>
#include <vector>

#include "gametree/best_of.h"
#include "gametree/per_thread.h"
#include "gametree/search_options.h"
#include "gametree/shared_limit.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

// The `count` best items tried, each on the Worker of its thread (a walker or
// a ranker). Every item plays the same games into its `tally`, and `Before`
// ranks one that loses more games, or as many in more guesses, after the
// other. So once some thread holds `count` items, an item that plays past the
// worst of them (see TreeWalker::playWithin) ranks after all of them, and is cut: playing
// it to the end could not bring it among the best. An item that plays exactly
// as the worst is played to the end, so that ties are ranked exactly.
template <class Item, class Before, class Worker>
class PrunedSearch {
 public:
  // When pruning, items must also play within `cap`. Adds to `counts`, when
  // set, the items tried.
  PrunedSearch(PerThread<Worker>& workers, std::size_t count, Before before,
               const SearchOptions& options, SearchCounts* counts, Cost cap = kNoLimit)
      : workers_(workers),
        prune_(options.prune),
        counts_(counts),
        limit_(options.prune ? cap : kNoLimit),
        best_(workers.size(), Best(count, before)) {}

  unsigned threads() const { return workers_.size(); }

  // Tries `item` on the thread of `worker`: play(worker's Worker, limit, item)
  // plays it into `item`, and returns false once it has gone past
  // limit.get(), which other threads may lower meanwhile.
  template <class Play>
  void tryItem(unsigned worker, Item item, const Play& play) {
    if (!play(workers_[worker], limit_, item)) {
      add(&SearchCounts::cut);
      return;
    }
    add(&SearchCounts::played);
    Best& best = best_[worker];
    best.offer(std::move(item));
    if (prune_ && best.full()) {
      limit_.lower(best.worst().tally);
    }
  }

  // The `count` best items of every thread, best first.
  std::vector<Item> best() { return Best::merge(best_); }

 private:
  using Best = BestOf<Item, Before>;

  void add(std::atomic<std::size_t> SearchCounts::*tried) {
    if (counts_ != nullptr) {
      ++(counts_->*tried);
    }
  }

  PerThread<Worker>& workers_;
  bool prune_;
  SearchCounts* counts_;
  SharedLimit limit_;
  std::vector<Best> best_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_PRUNED_SEARCH_H_
