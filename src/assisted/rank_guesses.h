// The coach's ranking: every list word tried as the next guess in one branch
// of games, with the assistant playing after it.
#ifndef FIVELETTER_ASSISTED_RANK_GUESSES_H_
#define FIVELETTER_ASSISTED_RANK_GUESSES_H_

#include <cstddef>
#include <vector>

#include "game/tally.h"
#include "gametree/game_set.h"
#include "gametree/per_thread.h"
#include "gametree/search_options.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

struct RankedGuess {
  int guess;    // a guess number of the GameSet
  Tally tally;  // the branch's games after it
};

// Whether `a` ranks before `b` as the next guess: more games won, then fewer
// guesses, then the assistant's own suggestion `suggestion`, then byte order.
bool choiceBefore(const GameSet& set, int suggestion, const RankedGuess& a,
                  const RankedGuess& b);

// The assistant's suggestion in `branch`: its first live word, or -1.
int suggestionIn(const Pending& branch);

// A prefix that holds `branch` alone, after the guesses of `opening`.
Prefix branchPrefix(const std::vector<int>& opening, Pending branch);

// Ranks guesses on the threads of its options, and counts the guesses tried.
class GuessRanker {
 public:
  GuessRanker(const GameSet& set, const SearchOptions& options);

  // Every list word as the next guess in the games of `branch`, a prefix of
  // one pending branch and no settled games: the `count` best, best first.
  // When pruning, only the words that play within `cap` are ranked, so there
  // may be fewer, or none.
  std::vector<RankedGuess> rank(const Prefix& branch, std::size_t count,
                                Cost cap = kNoLimit);

  TreeWalker& walker() { return walkers_[0]; }

 private:
  std::vector<int> candidates(const Pending& branch, int suggestion) const;

  const GameSet& set_;
  SearchOptions options_;
  PerThread<TreeWalker> walkers_;
  std::vector<int> guessOfWord_;  // the first guess of each word number, or -1
};

}  // namespace fiveletter

#endif  // FIVELETTER_ASSISTED_RANK_GUESSES_H_
