#include "coach/stored_openings.h"

#include <cstddef>

#include "coach/stored_seconds.h"

namespace fiveletter {

namespace {

// The shipped fivewords.txt, ordered as at start-up.
constexpr std::uint64_t kShippedList = 0xfe86bb45b60580cbULL;

struct Opening {
  std::uint64_t hash;
  OptimalRules rules;
  const char* guess;
  Cost cost;
  StoredSeconds (*seconds)();
};

// bestFirst of the exact search, as fiveletter_stored_tables writes it; a test
// keeps each row equal to it.
const Opening kOpenings[] = {
    {kShippedList, {6, false}, "slate", {0, 7960}, sixGuessSeconds},
    {kShippedList, {5, false}, "slate", {0, 7973}, withinFiveSeconds},
    {kShippedList, {6, true}, "slant", {0, 8162}, hardSeconds},
};

const Opening* openingFor(std::uint64_t hash, const OptimalRules& rules) {
  for (const Opening& opening : kOpenings) {
    if (opening.hash == hash && opening.rules.turns == rules.turns &&
        opening.rules.hard == rules.hard) {
      return &opening;
    }
  }
  return nullptr;
}

}  // namespace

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
  const Opening* opening = openingFor(hash, rules);
  if (opening == nullptr) {
    return {};
  }
  return {true, opening->guess, opening->cost};
}

StoredMove storedSecond(std::uint64_t hash, const OptimalRules& rules,
                        std::uint8_t colouring) {
  const Opening* opening = openingFor(hash, rules);
  const StoredSeconds seconds = opening ? opening->seconds() : StoredSeconds{nullptr, 0};
  for (std::size_t row = 0; row < seconds.count; ++row) {
    const StoredSecond& second = seconds.rows[row];
    if (second.colouring == colouring) {
      return {true, second.guess, {second.lost, second.guesses}};
    }
  }
  return {};
}

}  // namespace fiveletter
