// The coach's stored tables made again from a search: the source text of
// stored_openings.cpp and stored_seconds.cpp with the list's hash, each rule's
// first guess and its rows of second guesses rewritten, laid out as
// clang-format lays them out; the code around them stays as it is.
#ifndef FIVELETTER_COACH_STORED_TABLES_TEXT_H_
#define FIVELETTER_COACH_STORED_TABLES_TEXT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "coach/search_openings.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// A set of rules the coach keeps, and the names of its rows in the source.
struct StoredRules {
  OptimalRules rules;
  const char* rows;      // the array of its second guesses
  const char* function;  // the function of stored_seconds.h that returns it
  const char* what;      // the rules, as its comment names them
};

// Every set of rules kept, in the order of the openings' table.
const std::vector<StoredRules>& storedRules();

// Rewrite the text of each file for the list of `hash` and `searched`, one
// opening for each of storedRules() in order. False, leaving `text` alone,
// when it lacks the lines to rewrite.
bool rewriteOpenings(std::string& text, std::uint64_t hash,
                     const std::vector<SearchedOpening>& searched);
bool rewriteSeconds(std::string& text, const std::vector<SearchedOpening>& searched);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_TABLES_TEXT_H_
