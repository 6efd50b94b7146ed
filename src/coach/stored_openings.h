// The best first guess of the shipped list, and the best second guess after
// each of its colourings, found once by the exact search and kept, so that
// the coach starts, and answers the first guess, at once.
#ifndef FIVELETTER_COACH_STORED_OPENINGS_H_
#define FIVELETTER_COACH_STORED_OPENINGS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "optimal/optimal_search.h"

namespace fiveletter {

// FNV-1a over the words in order, each followed by a line feed: the same
// list in the same order always has the same value.
std::uint64_t listHash(const std::vector<std::string>& words);

// A rule set the coach keeps tables for, and how the generator's messages and
// the tables' comments name it.
struct StoredRules {
  OptimalRules rules;
  const char* what;
};

// Every rule set kept, each once: the generator searches each in this order,
// and the tables name each by its place here.
const std::vector<StoredRules>& storedRules();

struct StoredMove {
  bool found = false;
  std::string guess;
  Cost cost;  // counted from this guess
};

// The best first guess kept for the list of `hash` under `rules`, if any: there
// is one for each rule set of storedRules().
StoredMove storedFirst(std::uint64_t hash, const OptimalRules& rules);

// The best second guess kept for the list of `hash` under `rules`, after
// the stored first guess coloured `colouring`, if any: there is one for each
// colouring that leaves two answers or more.
StoredMove storedSecond(std::uint64_t hash, const OptimalRules& rules,
                        std::uint8_t colouring);

// What `guess`, a list word, costs as the first guess with best play after it,
// kept for the list of `hash` under `rules`, if any.
StoredMove storedFirstCost(std::uint64_t hash, const OptimalRules& rules,
                           const std::string& guess);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_OPENINGS_H_
