// The best openings: every word of the list tried as the next guess after an
// opening, or every ordered pair of words as a two-guess opening.
#ifndef FIVELETTER_GAMETREE_RANK_OPENINGS_H_
#define FIVELETTER_GAMETREE_RANK_OPENINGS_H_

#include <cstddef>
#include <functional>
#include <vector>

#include "gametree/game_set.h"
#include "gametree/tally.h"

struct RankedOpening {
  std::vector<int> opening;  // guess numbers of the GameSet
  Tally tally;
};

// Called with the items of a search done so far and their number, from any
// thread.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

struct SearchOptions {
  unsigned threads = 1;  // 0 is taken as 1
  // Stops playing an opening once it has lost more games than the worst of
  // the best found so far. It cannot change the result; off, every opening is
  // played to the end, which tests compare against.
  bool prune = true;
};

// How many openings a search tried: played to the end, or cut, stopped once
// they had lost too many games to rank among the best.
struct SearchCounts {
  std::size_t played = 0;
  std::size_t cut = 0;
};

// Whether `a` ranks before `b`: more games won, then the lower mean (fewer
// guesses over the games won), then the byte order of the opening's guesses,
// guess by guess (an opening before the longer ones it starts).
bool ranksBefore(const GameSet& set, const RankedOpening& a, const RankedOpening& b);

// Every list word tried as the next guess after `opening` (which may be
// empty, and is at most kTurns - 1 guesses long): the `count` best, best
// first, or all of them when there are fewer. Adds to `counts`, when given,
// the openings it tried.
std::vector<RankedOpening> rankNextGuesses(const GameSet& set,
                                           const std::vector<int>& opening,
                                           std::size_t count,
                                           const SearchOptions& options,
                                           SearchCounts* counts = nullptr);

// Every ordered pair of list words as an opening: the `count` best, best
// first, or all of them when there are fewer. The same order as ranking each
// pair one by one. Adds to `counts`, when given, the pairs it tried.
// `progress` is called after each first guess.
std::vector<RankedOpening> rankPairs(const GameSet& set, std::size_t count,
                                     const SearchOptions& options,
                                     SearchCounts* counts = nullptr,
                                     const Progress& progress = {});

#endif  // FIVELETTER_GAMETREE_RANK_OPENINGS_H_
