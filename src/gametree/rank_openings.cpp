/*
 * Ranks openings by playing a last guess on top of a prefix that is played once for many
 * candidates. Each candidate goes through a PrunedSearch, where its worker's TreeWalker fills the
 * tally under a limit common to the threads, and ranksBefore orders the results. Ranking pairs
 * first ranks the single guesses, then takes both guesses of a pair in that order.
 */
#include "gametree/rank_openings.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "game/parallel.h"
#include "gametree/per_thread.h"
#include "gametree/pruned_search.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

namespace {

// Whether one opening ranks before another.
struct OpeningOrder {
  const GameSet* set;
  bool operator()(const RankedOpening& a, const RankedOpening& b) const {
    return ranksBefore(*set, a, b);
  }
};

using Search = PrunedSearch<RankedOpening, OpeningOrder, TreeWalker>;

// Tries `guess` after the guesses of `prefix` as an opening.
void tryOpening(Search& search, unsigned worker, const Prefix& prefix, int guess) {
  RankedOpening opening{prefix.opening, Tally{}};
  opening.opening.push_back(guess);
  search.tryItem(worker, std::move(opening),
                 [&](TreeWalker& walker, const SharedLimit& limit, RankedOpening& item) {
                   // The limit is read once, as the walk starts, so one lowered meanwhile cuts
                   // only later items.
                   return walker.playWithin(prefix, guess, item.tally, limit.get());
                 });
}

// The list words, those of the most common letters (the highest grades) first:
// strong openings are found early, which lowers the limit early.
std::vector<int> commonLettersFirst(const GameSet& set) {
  std::vector<int> order;
  // Testing before the decrement ends the unsigned countdown at 0: three words give 2, 1, 0.
  for (std::size_t word = set.words.size(); word-- > 0;) {
    order.push_back(static_cast<int>(word));
  }
  return order;
}

}  // namespace

bool ranksBefore(const GameSet& set, const RankedOpening& a, const RankedOpening& b) {
  if (playsBetter(a.tally, b.tally)) {
    return true;
  }
  if (playsBetter(b.tally, a.tally)) {
    return false;
  }
  // Neither tally is better, so the spellings decide, not the guess numbers; this keeps ties
  // independent of which thread played them.
  return std::lexicographical_compare(a.opening.begin(), a.opening.end(),
                                      b.opening.begin(), b.opening.end(),
                                      [&set](int x, int y) {
                                        return set.guesses[static_cast<std::size_t>(x)] <
                                               set.guesses[static_cast<std::size_t>(y)];
                                      });
}

std::vector<RankedOpening> rankNextGuesses(const GameSet& set,
                                           const std::vector<int>& opening,
                                           std::size_t count,
                                           const SearchOptions& options) {
  const Prefix prefix = playPrefix(set, opening);
  const std::vector<int> order = commonLettersFirst(set);
  PerThread<TreeWalker> walkers(options.threads, set);
  // The search refers to `walkers`, which must outlive it. Its thread count is their number, so 0
  // threads asked for still gives parallelFor one.
  Search search(walkers, count, OpeningOrder{&set}, options, options.counts);
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    tryOpening(search, worker, prefix, order[i]);
  });
  return search.best();
}

std::vector<int> firstGuessesBestFirst(const GameSet& set, const SearchOptions& options) {
  // Without this, ranking pairs of 47 words would count 2256 items instead of the 2209 pairs.
  SearchOptions uncounted = options;
  uncounted.counts = nullptr;
  std::vector<int> order;
  // Asking for as many results as there are words keeps every word in the order, even the worst.
  for (const RankedOpening& opening :
       rankNextGuesses(set, {}, set.words.size(), uncounted)) {
    order.push_back(opening.opening.front());
  }
  return order;
}

std::vector<RankedOpening> rankPairs(const GameSet& set, std::size_t count,
                                     const SearchOptions& options,
                                     const Progress& progress) {
  // The best first guesses first, and after each of them the best second
  // guesses first: the best pairs are found early.
  const std::vector<int> order = firstGuessesBestFirst(set, options);
  PerThread<TreeWalker> walkers(options.threads, set);
  Search search(walkers, count, OpeningOrder{&set}, options, options.counts);
  std::atomic<std::size_t> done{0};
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    // The first guess is played once here and reused for every second guess, including itself.
    const Prefix prefix = playPrefix(set, {order[i]});
    for (int second : order) {
      tryOpening(search, worker, prefix, second);
    }
    if (progress) {
      // The atomic increment gives each call its own number, but with several threads 2 may be
      // reported before 1.
      progress(++done, order.size());
    }
  });
  return search.best();
}

}  // namespace fiveletter
