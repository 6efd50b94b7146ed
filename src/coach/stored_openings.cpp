#include "coach/stored_openings.h"

#include <cstddef>

#include "coach/stored_tables.h"

namespace fiveletter {

namespace {

constexpr std::size_t kNotStored = static_cast<std::size_t>(-1);

// The place of `rules` in storedRules(), or kNotStored.
std::size_t ruleSetOf(const OptimalRules& rules) {
  const std::vector<StoredRules>& stored = storedRules();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i].rules.turns == rules.turns && stored[i].rules.hard == rules.hard) {
      return i;
    }
  }
  return kNotStored;
}

// The entry of the tables for `rules` and `colouring`, if the tables are of
// the list of `hash`.
StoredMove storedMove(std::uint64_t hash, const OptimalRules& rules, int colouring) {
  const StoredTables tables = storedTables();
  const std::size_t ruleSet = ruleSetOf(rules);
  for (std::size_t i = 0; i < tables.count && hash == tables.list; ++i) {
    const StoredEntry& entry = tables.entries[i];
    if (entry.ruleSet == ruleSet && entry.colouring == colouring) {
      return {true, entry.guess, {entry.lost, entry.guesses}};
    }
  }
  return {};
}

}  // namespace

const std::vector<StoredRules>& storedRules() {
  static const std::vector<StoredRules> rules = {
      {{6, false}, "every game within six guesses"},
      {{5, false}, "every game within five guesses"},
      {{6, true}, "hard mode, within six guesses"},
  };
  return rules;
}

std::uint64_t listHash(const std::vector<std::string>& words) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&hash](char c) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  };
  for (const std::string& word : words) {
    for (char c : word) {
      mix(c);
    }
    mix('\n');
  }
  return hash;
}

StoredMove storedFirst(std::uint64_t hash, const OptimalRules& rules) {
  return storedMove(hash, rules, kFirstGuess);
}

StoredMove storedSecond(std::uint64_t hash, const OptimalRules& rules,
                        std::uint8_t colouring) {
  return storedMove(hash, rules, colouring);
}

StoredMove storedFirstCost(std::uint64_t, const OptimalRules&, const std::string&) {
  return {};
}

}  // namespace fiveletter
