// What the coach stores for one set of rules, worked out by the exact search:
// the best first guess, and the best second guess after each colouring of it
// that leaves two answers or more.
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

struct SearchedOpening {
  std::string guess;
  Cost cost;                            // counted from the first guess
  std::vector<SearchedSecond> seconds;  // in colouring order
};

// Searches every answer of `set` under `rules` on `threads` threads;
// `progress(done, total)` is told how the proof of the first guess goes.
SearchedOpening searchOpening(
    const ColourTable& set, const OptimalRules& rules, unsigned threads,
    const std::function<void(std::size_t, std::size_t)>& progress);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_SEARCH_OPENINGS_H_
