// The coach's stored tables as data: what fiveletter_stored_tables wrote into
// stored_tables.cpp for one word list, read through stored_openings.h.
#ifndef FIVELETTER_COACH_STORED_TABLES_H_
#define FIVELETTER_COACH_STORED_TABLES_H_

#include <cstddef>
#include <cstdint>

namespace fiveletter {

// The colouring of an entry that is the first guess itself.
constexpr int kFirstGuess = -1;

struct StoredEntry {
  std::uint8_t ruleSet;  // its place in storedRules()
  int colouring;         // of the first guess, a colouringKey, or kFirstGuess
  const char* guess;
  int lost;
  long long guesses;  // counted from this guess
};

// What a list word costs as the first guess, over every answer, with best
// play after it.
struct StoredFirstCost {
  std::uint8_t ruleSet;  // its place in storedRules()
  const char* guess;
  int lost;
  long long guesses;  // counted from this guess
};

// The best second guess after a list word other than the stored first guess,
// for a colouring of it that leaves many answers: where the search after a
// first guess takes longest.
struct StoredAfterOther {
  std::uint8_t ruleSet;  // its place in storedRules()
  const char* first;
  int colouring;  // of `first`, a colouringKey
  const char* guess;
  int lost;
  long long guesses;  // counted from this guess
};

struct StoredTables {
  std::uint64_t list;  // listHash of the list searched
  const StoredEntry* entries;
  std::size_t count;
  const StoredFirstCost* firstCosts;  // by rule set, then guess in byte order
  std::size_t firstCostCount;
  const StoredAfterOther* afterOthers;  // by rule set, then first guess in byte
                                        // order, then colouring
  std::size_t afterOtherCount;
};

StoredTables storedTables();

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_TABLES_H_
