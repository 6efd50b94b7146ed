#include "coach/stored_openings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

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

using FirstCostRows = std::pair<const StoredFirstCost*, const StoredFirstCost*>;

// Orders first-cost rows by their rule set, as the tables keep them.
struct ByRuleSet {
  bool operator()(const StoredFirstCost& row, std::size_t ruleSet) const {
    return std::size_t{row.ruleSet} < ruleSet;
  }
  bool operator()(std::size_t ruleSet, const StoredFirstCost& row) const {
    return ruleSet < std::size_t{row.ruleSet};
  }
};

// The first-cost rows of `rules`, if the tables are of the list of `hash` and
// the rule set keeps them.
FirstCostRows firstCostRows(std::uint64_t hash, const OptimalRules& rules) {
  const StoredTables tables = storedTables();
  const std::size_t ruleSet = ruleSetOf(rules);
  if (hash != tables.list || ruleSet == kNotStored ||
      !storedRules()[ruleSet].firstCosts) {
    return {nullptr, nullptr};
  }
  return std::equal_range(tables.firstCosts, tables.firstCosts + tables.firstCostCount,
                          ruleSet, ByRuleSet{});
}

StoredMove moveOf(const StoredFirstCost& row) {
  return {true, row.guess, {row.lost, row.guesses}};
}

}  // namespace

const std::vector<StoredRules>& storedRules() {
  // Within five guesses, the search of one first guess takes some twenty times
  // as long as within six, most of a day for every list word, so that rule set
  // keeps no first costs; and the search after a first guess that leaves many
  // words takes seconds where a game is lost, so it keeps those seconds.
  static const std::vector<StoredRules> rules = {
      {{6, false}, "every game within six guesses", true, false},
      {{5, false}, "every game within five guesses", false, true},
      {{6, true}, "hard mode, within six guesses", true, false},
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

StoredMove storedAfterOther(std::uint64_t hash, const OptimalRules& rules,
                            const std::string& first, std::uint8_t colouring) {
  const StoredTables tables = storedTables();
  const std::size_t ruleSet = ruleSetOf(rules);
  for (std::size_t i = 0; i < tables.afterOtherCount && hash == tables.list; ++i) {
    const StoredAfterOther& row = tables.afterOthers[i];
    if (row.ruleSet == ruleSet && row.colouring == colouring && first == row.first) {
      return {true, row.guess, {row.lost, row.guesses}};
    }
  }
  return {};
}

StoredMove storedFirstCost(std::uint64_t hash, const OptimalRules& rules,
                           const std::string& guess) {
  const FirstCostRows rows = firstCostRows(hash, rules);
  const StoredFirstCost* row = std::lower_bound(
      rows.first, rows.second, guess,
      [](const StoredFirstCost& r, const std::string& g) { return r.guess < g; });
  if (row == rows.second || guess != row->guess) {
    return {};
  }
  return moveOf(*row);
}

std::vector<StoredMove> storedFirstCosts(std::uint64_t hash, const OptimalRules& rules) {
  const FirstCostRows rows = firstCostRows(hash, rules);
  std::vector<StoredMove> costs;
  for (const StoredFirstCost* row = rows.first; row != rows.second; ++row) {
    costs.push_back(moveOf(*row));
  }
  return costs;
}

}  // namespace fiveletter
