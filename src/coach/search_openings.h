// What the coach stores for one set of rules, worked out by the exact search:
// the best first guess, the best second guess after each colouring of it that
// leaves two answers or more, and what each guess costs as the first.
#ifndef FIVELETTER_COACH_SEARCH_OPENINGS_H_
#define FIVELETTER_COACH_SEARCH_OPENINGS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/colour_table.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

struct SearchedSecond {
  std::uint8_t colouring;  // of the first guess, a colouringKey
  std::string guess;
  Cost cost;  // counted from the second guess
};

struct FirstCost {
  std::string guess;
  Cost cost;  // over every answer, counted from this first guess
};

// The best second guess after `first`, a list word, coloured `colouring`.
struct SearchedAfterOther {
  std::string first;
  std::uint8_t colouring;  // a colouringKey
  std::string guess;
  Cost cost;  // counted from the second guess
};

struct SearchedOpening {
  std::string guess;
  Cost cost;                            // counted from the first guess
  std::vector<SearchedSecond> seconds;  // in colouring order
  std::vector<FirstCost> firstCosts;    // in any order; empty when not kept
  // By first guess in byte order, then colouring; empty when not kept.
  std::vector<SearchedAfterOther> afterOthers;
};

// Told (done, total) as a search goes.
using OpeningProgress = std::function<void(std::size_t, std::size_t)>;

// Searches every answer of `set` under `rules` on `threads` threads;
// `progress(done, total)` is told how the proof of the first guess goes. The
// first costs are left empty.
SearchedOpening searchOpening(const ColourTable& set, const OptimalRules& rules,
                              unsigned threads, const OpeningProgress& progress);

// The same with `search`, made for `set` under `rules`, and what it learns.
SearchedOpening searchOpening(OptimalSearch& search, const ColourTable& set,
                              const OptimalRules& rules, const OpeningProgress& progress);

// What each guess of `set` costs as the first guess over every answer, with
// best play after it under `rules`, in guess order, by `search`, made for
// `set` under `rules`; `progress(done, total)` is told after each guess.
std::vector<FirstCost> searchFirstCosts(OptimalSearch& search, const ColourTable& set,
                                        const OptimalRules& rules,
                                        const OpeningProgress& progress);

// The best second guess after every colouring of every list word of `set`
// but `first` that leaves `many` answers or more, where it loses a game,
// under `rules`, by `search`, made for `set` under `rules`; `progress(done,
// total)` is told after each list word.
std::vector<SearchedAfterOther> searchAfterOthers(
    OptimalSearch& search, const ColourTable& set, const OptimalRules& rules,
    const std::string& first, std::size_t many, const OpeningProgress& progress);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_SEARCH_OPENINGS_H_
