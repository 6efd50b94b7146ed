// The best first guess of the shipped list, the best second guess after each
// of its colourings, and what every list word costs as the first guess, found
// once by the exact search and kept, so that the coach starts, answers the
// first guess and rates it, at once.
#ifndef FIVELETTER_COACH_STORED_OPENINGS_H_
#define FIVELETTER_COACH_STORED_OPENINGS_H_

#include <cstddef>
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
  bool firstCosts;   // whether the cost of every list word as the first guess
                     // is kept
  bool manySeconds;  // whether the best second guess is kept after every
                     // colouring of every list word that leaves
                     // kManyAnswers list words or more and loses a game
};

// A colouring of a first guess that leaves this many list words or more, and
// a game that no play wins within the guesses left, leaves the search after
// it the most to do: proving the fewest games lost takes seconds.
inline constexpr std::size_t kManyAnswers = 200;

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

// The best second guess kept for the list of `hash` under `rules`, after the
// list word `first` coloured `colouring`, if any: there is one under each rule
// set of storedRules() that keeps many seconds, for every list word but the
// stored first guess and every colouring of it that leaves kManyAnswers list
// words or more where best play loses a game.
StoredMove storedAfterOther(std::uint64_t hash, const OptimalRules& rules,
                            const std::string& first, std::uint8_t colouring);

// What `guess` costs as the first guess over every answer of the list of
// `hash` under `rules`, if kept: for every list word, under each rule set of
// storedRules() that keeps first costs.
StoredMove storedFirstCost(std::uint64_t hash, const OptimalRules& rules,
                           const std::string& guess);

// Every first guess's cost kept for the list of `hash` under `rules`, the
// guesses in byte order; none when they are not kept.
std::vector<StoredMove> storedFirstCosts(std::uint64_t hash, const OptimalRules& rules);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_OPENINGS_H_
