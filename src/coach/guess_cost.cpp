#include "coach/guess_cost.h"

#include <cstdint>
#include <map>

#include "game/colouring.h"
#include "game/colours.h"
#include "game/score_guess.h"

namespace fiveletter {

namespace {

// The answers that give `guess` each colouring, by colouringKey.
std::map<std::uint8_t, std::vector<int>> byColouring(const ColourTable& table,
                                                     const std::string& guess,
                                                     const std::vector<int>& answers) {
  std::map<std::uint8_t, std::vector<int>> parts;
  for (const int answer : answers) {
    const std::string& word = table.answers[static_cast<std::size_t>(answer)];
    parts[colouringKey(scoreGuess(guess, word))].push_back(answer);
  }
  return parts;
}

}  // namespace

Cost guessCost(OptimalSearch& search, const ColourTable& table, const std::string& guess,
               const std::vector<int>& answers, int turnsLeft, const HardRule& rule,
               bool hard, const std::function<void(std::size_t, std::size_t)>& progress) {
  const auto parts = byColouring(table, guess, answers);
  Cost total;
  std::size_t done = 0;
  for (const auto& [key, part] : parts) {
    const int games = static_cast<int>(part.size());
    if (allGreen(colouringOf(key))) {
      total.guesses += 1;  // the guess is the answer: that game is won with it
    } else if (turnsLeft <= 1) {
      total.lost += games;  // no guess is left to find the answer with
    } else {
      HardRule next = rule;
      next.add(guess, key);
      const Cost rest = search.best(part, turnsLeft - 1, hard ? next : HardRule{}).cost;
      // Each game won pays this guess besides the guesses after it.
      total.lost += rest.lost;
      total.guesses += rest.guesses + (games - rest.lost);
    }
    if (progress) {
      progress(++done, parts.size());
    }
  }
  return total;
}

}  // namespace fiveletter
