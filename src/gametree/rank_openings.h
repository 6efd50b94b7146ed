// The best openings: every word of the list tried as the next guess after an
// opening, or every ordered pair of words as a two-guess opening.
#ifndef FIVELETTER_GAMETREE_RANK_OPENINGS_H_
#define FIVELETTER_GAMETREE_RANK_OPENINGS_H_

#include <cstddef>
#include <vector>

#include "game/tally.h"
#include "gametree/game_set.h"
#include "gametree/search_options.h"

namespace fiveletter {

struct RankedOpening {
  std::vector<int> opening;  // guess numbers of the GameSet
  Tally tally;
};

// Whether `a` ranks before `b`: more games won, then the lower mean (fewer
// guesses over the games won), then the byte order of the opening's guesses,
// guess by guess (an opening before the longer ones it starts).
bool ranksBefore(const GameSet& set, const RankedOpening& a, const RankedOpening& b);

// Every list word tried as the next guess after `opening` (which may be
// empty, and is at most kTurns - 1 guesses long): the `count` best, best
// first, or all of them when there are fewer. Counts the openings it tried.
std::vector<RankedOpening> rankNextGuesses(const GameSet& set,
                                           const std::vector<int>& opening,
                                           std::size_t count,
                                           const SearchOptions& options);

// Every list word as the first guess, the best first: the order in which the
// searches over first guesses try them, so that the best are found early.
// Counts nothing.
std::vector<int> firstGuessesBestFirst(const GameSet& set, const SearchOptions& options);

// Every ordered pair of list words as an opening: the `count` best, best
// first, or all of them when there are fewer. The same order as ranking each
// pair one by one. Counts the pairs it tried. `progress` is called after each
// first guess.
std::vector<RankedOpening> rankPairs(const GameSet& set, std::size_t count,
                                     const SearchOptions& options,
                                     const Progress& progress = {});

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_RANK_OPENINGS_H_
