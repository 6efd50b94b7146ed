#include "gametree/rank_openings.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <utility>

#include "gametree/best_of.h"
#include "gametree/parallel.h"
#include "gametree/tree_walk.h"

namespace {

// Whether one opening ranks before another.
struct OpeningOrder {
  const GameSet* set;
  bool operator()(const RankedOpening& a, const RankedOpening& b) const {
    return ranksBefore(*set, a, b);
  }
};

// The best openings one thread has found.
using Best = BestOf<RankedOpening, OpeningOrder>;

// One search over many openings, on several threads. Pruning is sound because
// every opening plays the same answers, so more games lost means fewer won:
// once some thread holds `count` openings that each lost at most L games, an
// opening that loses more than L ranks after all of them, and playing it to
// the end could not bring it into the result. Openings that lose exactly L
// are played to the end, so ties are ranked exactly.
class Search {
 public:
  Search(const GameSet& set, std::size_t count, const SearchOptions& options)
      : options_(options) {
    for (unsigned worker = 0; worker < std::max(1u, options.threads); ++worker) {
      best_.emplace_back(count, OpeningOrder{&set});
      walkers_.emplace_back(set);
    }
  }

  unsigned threads() const { return static_cast<unsigned>(walkers_.size()); }

  void tryOpening(unsigned worker, const Prefix& prefix, int guess) {
    const int limit = options_.prune ? lossLimit_.load() : INT_MAX;
    Tally tally;
    if (!walkers_[worker].playNext(prefix, guess, tally, limit)) {
      ++cut_;
      return;
    }
    ++played_;
    RankedOpening opening{prefix.opening, tally};
    opening.opening.push_back(guess);
    Best& best = best_[worker];
    best.offer(std::move(opening));
    if (options_.prune && best.full()) {
      lowerLimit(best.worst().tally.lost);
    }
  }

  // The `count` best openings of every thread, best first.
  std::vector<RankedOpening> result(SearchCounts* counts) {
    if (counts != nullptr) {
      counts->played += played_;
      counts->cut += cut_;
    }
    return Best::merge(best_);
  }

 private:
  void lowerLimit(int lost) {
    int limit = lossLimit_.load();
    while (lost < limit && !lossLimit_.compare_exchange_weak(limit, lost)) {
    }
  }

  SearchOptions options_;
  std::vector<Best> best_;
  std::vector<TreeWalker> walkers_;
  std::atomic<int> lossLimit_{INT_MAX};
  std::atomic<std::size_t> played_{0};
  std::atomic<std::size_t> cut_{0};
};

// The list words, those of the most common letters (the highest grades) first:
// strong openings are found early, which lowers the loss limit early.
std::vector<int> commonLettersFirst(const GameSet& set) {
  std::vector<int> order;
  for (std::size_t word = set.words.size(); word-- > 0;) {
    order.push_back(static_cast<int>(word));
  }
  return order;
}

std::vector<int> openingWords(const std::vector<RankedOpening>& ranked) {
  std::vector<int> words;
  for (const RankedOpening& opening : ranked) {
    words.push_back(opening.opening.back());
  }
  return words;
}

}  // namespace

bool ranksBefore(const GameSet& set, const RankedOpening& a, const RankedOpening& b) {
  if (playsBetter(a.tally, b.tally)) {
    return true;
  }
  if (playsBetter(b.tally, a.tally)) {
    return false;
  }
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
                                           const SearchOptions& options,
                                           SearchCounts* counts) {
  const Prefix prefix = playPrefix(set, opening);
  const std::vector<int> order = commonLettersFirst(set);
  Search search(set, count, options);
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    search.tryOpening(worker, prefix, order[i]);
  });
  return search.result(counts);
}

std::vector<RankedOpening> rankPairs(const GameSet& set, std::size_t count,
                                     const SearchOptions& options, SearchCounts* counts,
                                     const Progress& progress) {
  // The best first guesses first, and after each of them the best second
  // guesses first: the best pairs are found early.
  const std::vector<int> order =
      openingWords(rankNextGuesses(set, {}, set.words.size(), options));
  Search search(set, count, options);
  std::atomic<std::size_t> done{0};
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    const Prefix prefix = playPrefix(set, {order[i]});
    for (int second : order) {
      search.tryOpening(worker, prefix, second);
    }
    if (progress) {
      progress(++done, order.size());
    }
  });
  return search.result(counts);
}
