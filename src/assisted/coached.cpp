/*
 * Plays out the coach's games depth first: rank a branch, type the winner, split its games by
 * their colours, and recurse into whatever stays open. The branches left after the first guesses
 * are shared among threads. Each worker has its own ranker and tally, and the tallies are summed
 * once the parallel loop has returned.
 */
#include "assisted/coached.h"

#include <atomic>
#include <utility>

#include "game/parallel.h"
#include "gametree/per_thread.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

namespace {

using Paths = std::vector<std::vector<int>>;

// Types the coach's first choice in the games of `node`, counts every game it
// ends into `total`, and asks the coach again in each branch still open.
void coach(GuessRanker& ranker, const Prefix& node, Tally& total, Paths* paths) {
  const int guess = ranker.rank(node, 1).front().guess;
  if (paths != nullptr) {
    for (const std::uint64_t game : node.pending.front().answers) {
      (*paths)[answerOf(game)].push_back(guess);
    }
  }
  Tally settled;
  std::vector<Pending> open;
  // The ranking has returned, so the ranker's walker 0 is free to split the games here.
  ranker.walker().keepAfter(node, guess, settled, open);
  addGames(total, settled);
  std::vector<int> typed = node.opening;
  typed.push_back(guess);
  for (Pending& branch : open) {
    coach(ranker, branchPrefix(typed, std::move(branch)), total, paths);
  }
}

}  // namespace

Tally playCoached(const GameSet& set, const std::vector<int>& opening,
                  const SearchOptions& options, Paths* paths, const Progress& progress) {
  const unsigned threads = threadsOf(options);
  std::vector<int> start = opening;
  if (start.empty()) {
    GuessRanker ranker(set, options);
    start.push_back(ranker.rank(playPrefix(set, {}), 1).front().guess);
  }
  Prefix prefix = playPrefix(set, start);
  if (paths != nullptr) {
    // Sized before the threads start; the branches hold different answers, so workers append to
    // separate rows without a lock.
    paths->assign(set.answers.size(), start);
  }
  PerThread<GuessRanker> rankers(threads, set, oneThread(options));
  std::vector<Tally> tallies(threads);
  std::atomic<std::size_t> done{0};
  const std::size_t branches = prefix.pending.size();
  parallelFor(branches, threads, [&](unsigned worker, std::size_t i) {
    coach(rankers[worker], branchPrefix(start, std::move(prefix.pending[i])),
          tallies[worker], paths);
    if (progress) {
      progress(++done, branches);
    }
  });
  // Games the first guesses already ended are in no branch, so the sum starts from them.
  Tally total = prefix.settled;
  for (const Tally& tally : tallies) {
    addGames(total, tally);
  }
  return total;
}

}  // namespace fiveletter
